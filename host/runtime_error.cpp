// SPDX-License-Identifier: MIT
#include "host/runtime_error.h"

#include <QString>

namespace host {

// Builds the run-time errors the host throws, pairing a number with a Japanese message; the
// factories that take an argument set it into the text. The base class is initialised first, so it
// copies the message as UTF-8 for what() before text is moved into text_.
RuntimeError::RuntimeError(int32_t number, std::u16string text)
    : std::runtime_error(QString::fromStdU16String(text).toStdString()),
      number_(number),
      text_(std::move(text))
{}

namespace errors {

RuntimeError invalidCall() { return {5, u"プロシージャの呼び出し、または引数が不正です。"}; }
RuntimeError overflow() { return {6, u"オーバーフローしました。"}; }
RuntimeError divisionByZero() { return {11, u"0 で除算しました。"}; }
RuntimeError typeMismatch() { return {13, u"型が一致しません。"}; }

RuntimeError libraryNotFound(const std::u16string& library)
{
    return {48, u"ライブラリ " + library + u" を読み込めません。"};
}

RuntimeError entryPointNotFound(const std::u16string& library, const std::u16string& fn)
{
    return {453, u"ライブラリ " + library + u" に関数 " + fn + u" が見つかりません。"};
}

RuntimeError memberNotFound(const std::u16string& member)
{
    return {438, u"オブジェクトはメンバ " + member + u" をサポートしていません。"};
}

// Shares number 5 with invalidCall, so only the text tells the two apart.
RuntimeError invalidLayout(const std::u16string& what) { return {5, u"レイアウト表が不正です: " + what}; }

RuntimeError internalError(const std::u16string& what) { return {51, u"内部エラー: " + what}; }

}  // namespace errors
}  // namespace host
