// SPDX-License-Identifier: MIT
#include "error_texts.h"

#include "code_page/code_page.h"
#include "text_fitting.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <vector>

namespace winmm {

namespace {

// Turns result codes and failures into Japanese text from two constant tables, one keyed by error
// and one by subject. A plain code needs only a lookup in the first table. A failure starts from
// the same lookup, then gains its subject's words and the tried names, which are shortened to the
// bytes that the unshortenable parts leave over. Sizes are counted in code page bytes, though the
// text is built in UTF-16.
constexpr std::array<std::pair<Error, std::u16string_view>, 19> texts{{
    {Error::none, u"コマンドは正常に終了しました。"},
    {Error::unknownCommand, u"知らないコマンドです。コマンドの綴りを確かめてください。"},
    {Error::missingArgument, u"コマンドに必要な引数が足りません。"},
    {Error::extraArgument, u"コマンドが受け付けない引数があります。"},
    {Error::unknownAlias, u"その名前で開かれているデバイスはありません。"},
    {Error::aliasInUse, u"その名前のデバイスはすでに開かれています。別の名前を使ってください。"},
    {Error::fileNotFound, u"ファイルが見つからないか、読み込めません。"},
    {Error::invalidMidiFile, u"このファイルは正しい MIDI ファイルではありません。"},
    {Error::noSoundfont, u"音色ファイル (サウンドフォント) を読み込めません。"},
    {Error::noAudioOutput, u"音声出力を開けません。"},
    {Error::deviceBusy, u"シーケンサーは別の名前で使用中です。先に閉じてください。"},
    {Error::unknownDeviceType, u"このファイルの種類を再生するデバイスがありません。"},
    {Error::invalidNumber, u"数値の指定が正しくありません。"},
    {Error::outOfRange, u"指定された位置が曲の範囲を外れています。"},
    {Error::unknownTimeFormat, u"この時間の形式は使えません。ミリ秒だけが使えます。"},
    {Error::outOfMemory, u"メモリが足りません。"},
    {Error::invalidSoundfont, u"音色ファイル (サウンドフォント) が壊れているか、大きすぎます。"},
    {Error::audioFileRefused, u"音声の書き出し先が通常のファイルではありません。リンクや装置には書き出しません。"},
    {Error::audioFolderMissing, u"音声を書き出すファイルのフォルダがありません。"},
}};

// How a failure's text names what it tried: the words before the names,
// each name in 「」, and the words after them.
struct Naming {
    Subject subject;
    std::u16string_view before;
    std::u16string_view after;
};

// Subject::none has no entry, which is how a failure with nothing to name is told apart.
constexpr std::array<Naming, 4> namings{{
    {Subject::soundfonts, u"試したファイル: ", u"。環境変数 MADO_SOUNDFONT で別のファイルを選べます。"},
    {Subject::drivers, u"試した音声ドライバー: ", u"。環境変数 MADO_AUDIO_DRIVER で別のドライバーを選べます。"},
    {Subject::audioFile, u"WAV ファイル: ", u"。環境変数 MADO_AUDIO_FILE で別のファイルを選べます。"},
    {Subject::audioFileUnset,
     u"MADO_AUDIO_DRIVER が file のときは、書き出す WAV ファイルを環境変数 MADO_AUDIO_FILE で指定してください。", u""},
}};

constexpr std::u16string_view openQuote = u"「", closeQuote = u"」", separator = u"、";

const Naming* namingOf(Subject subject)
{
    for (const Naming& naming : namings)
        if (naming.subject == subject)
            return &naming;
    return nullptr;
}

// Shortens `names` to take at most `room` bytes together: the short ones
// stay whole, and the long ones share what is left alike.
void fitNames(std::vector<std::u16string>& names, size_t room)
{
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    // Shortest first, so that what a short name does not use passes on to the longer ones.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return names[a].size() < names[b].size(); });
    size_t left = names.size();
    for (const size_t i : order) {
        // With room 30 and one-byte characters, names of 4, 20 and 20 get limits of 10, 13 and 13:
        // the first leaves 26 for two. The divisor ends at 1, so it is never zero.
        names[i] = keepEnd(names[i], room / left--);
        // Subtracts what the name really takes, not its share. The subtraction is unsigned, so it
        // relies on keepEnd staying within the limit.
        room -= codePageSize(names[i]);
    }
}

}  // namespace

// The view points into a string literal, so it stays valid after the call.
std::optional<std::u16string_view> errorText(int32_t code)
{
    for (const auto& [error, text] : texts)
        if (static_cast<int32_t>(error) == code)
            return text;
    return std::nullopt;
}

std::u16string failureText(const Failure& failure, size_t bytes)
{
    std::u16string text(errorText(static_cast<int32_t>(failure.error)).value_or(u""));
    const Naming* naming = namingOf(failure.subject);
    // Without a naming, `bytes` is not applied here.
    if (!naming)
        return text;
    text += naming->before;
    std::vector<std::u16string> names;
    names.reserve(failure.names.size());
    for (const std::string& name : failure.names)
        names.push_back(code_page::toUnicode(name));
    // The guard keeps the unsigned subtraction from wrapping when there are no names.
    const size_t separators = names.empty() ? 0 : names.size() - 1;
    const size_t quotes = codePageSize(std::u16string(openQuote) + std::u16string(closeQuote));
    const size_t fixed =
        codePageSize(text) + codePageSize(naming->after) + names.size() * quotes + separators * codePageSize(separator);
    // When the fixed parts alone fill `bytes`, the names get no room, but those parts are still
    // written whole, so the result can exceed `bytes`.
    fitNames(names, bytes > fixed ? bytes - fixed : 0);
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += separator;
        text += openQuote;
        text += names[i];
        text += closeQuote;
    }
    text += naming->after;
    return text;
}

}  // namespace winmm
