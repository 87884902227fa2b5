// SPDX-License-Identifier: MIT
#include "error_texts.h"

#include <array>
#include <utility>

namespace winmm {

namespace {

// Pairs each result code with its Japanese text and finds a text by scanning the pairs. The texts
// are UTF-16 literals, so the returned views stay valid for the whole run. A new error code needs
// a row here and a larger array size; without a row it has no text.
constexpr std::array<std::pair<Error, std::u16string_view>, 18> texts{{
    {Error::none, u"コマンドは正常に終了しました。"},
    {Error::unknownCommand, u"知らないコマンドです。コマンドの綴りを確かめてください。"},
    {Error::missingArgument, u"コマンドに必要な引数が足りません。"},
    {Error::extraArgument, u"コマンドが受け付けない引数があります。"},
    {Error::unknownAlias, u"その名前で開かれているデバイスはありません。"},
    {Error::aliasInUse, u"その名前のデバイスはすでに開かれています。別の名前を使ってください。"},
    {Error::fileNotFound, u"ファイルが見つからないか、読み込めません。"},
    {Error::invalidMidiFile, u"このファイルは正しい MIDI ファイルではありません。"},
    {Error::noSoundfont, u"音色ファイル (サウンドフォント) を読み込めません。"},
    {Error::noAudioOutput, u"音声出力を開けません。音を出せる装置がありません。"},
    {Error::deviceBusy, u"シーケンサーは別の名前で使用中です。先に閉じてください。"},
    {Error::unknownDeviceType, u"このファイルの種類を再生するデバイスがありません。"},
    {Error::invalidNumber, u"数値の指定が正しくありません。"},
    {Error::outOfRange, u"指定された位置が曲の範囲を外れています。"},
    {Error::unknownTimeFormat, u"この時間の形式は使えません。ミリ秒だけが使えます。"},
    {Error::outOfMemory, u"メモリが足りません。"},
    {Error::invalidSoundfont, u"音色ファイル (サウンドフォント) が壊れているか、大きすぎます。"},
    {Error::audioFileRefused, u"音声の書き出し先が通常のファイルではありません。リンクや装置には書き出しません。"},
}};

}  // namespace

// A code with no row, such as 18 or -1, gives nothing, and mciGetErrorStringA then returns 0
// without touching the buffer.
std::optional<std::u16string_view> errorText(int32_t code)
{
    for (const auto& [error, text] : texts)
        if (static_cast<int32_t>(error) == code)
            return text;
    return std::nullopt;
}

}  // namespace winmm
