// SPDX-License-Identifier: MIT
#include "code_page/code_page.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace code_page {

namespace {

std::string localeCharacterSet()
{
    locale_t user = newlocale(LC_CTYPE_MASK, "", locale_t{});
    if (user == locale_t{})
        return "UTF-8";
    std::string set = nl_langinfo_l(CODESET, user);
    freelocale(user);
    if (set.empty() || set == "ANSI_X3.4-1968" || set == "ASCII")
        return "UTF-8";
    return set;
}

// One iconv conversion, opened once; iconv descriptors are not thread-safe,
// so each use holds the lock.
class Converter {
public:
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from))
    {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("no conversion from ") + from + " to " + to);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(descriptor_); }

    // Converts `input`; where a character cannot be converted or read,
    // `invalid(out, in, left)` appends what stands for it to the output so
    // far and returns how many of the `left` input bytes at `in` it took.
    template <class Out, class Invalid>
    Out convert(const char* input, size_t inputSize, Invalid invalid)
    {
        std::lock_guard lock(mutex_);
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        Out out;
        char* in = const_cast<char*>(input);
        size_t inLeft = inputSize;
        char chunk[256];
        while (inLeft > 0) {
            char* o = chunk;
            size_t oLeft = sizeof chunk;
            const size_t done = iconv(descriptor_, &in, &inLeft, &o, &oLeft);
            append(out, chunk, o);
            if (done != static_cast<size_t>(-1) || errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: an unconvertible or incomplete character.
            const size_t taken = std::min(invalid(out, in, inLeft), inLeft);
            in += taken;
            inLeft -= taken;
            iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        }
        char* o = chunk;
        size_t oLeft = sizeof chunk;
        iconv(descriptor_, nullptr, nullptr, &o, &oLeft);
        append(out, chunk, o);
        return out;
    }

    // Reads the one character at the start of `input` into UTF-16: how
    // many bytes it takes (0 when none can be read there) and its units.
    std::pair<size_t, std::u16string> one(const char* input, size_t inputSize)
    {
        std::lock_guard lock(mutex_);
        char16_t units[4];
        // Room for one unit, else for a pair or a character and its accent.
        for (const size_t room : {sizeof(char16_t), sizeof units}) {
            iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
            char* in = const_cast<char*>(input);
            size_t inLeft = inputSize;
            char* o = reinterpret_cast<char*>(units);
            size_t oLeft = room;
            iconv(descriptor_, &in, &inLeft, &o, &oLeft);
            if (in != input)
                return {size_t(in - input), std::u16string(units, (room - oLeft) / sizeof(char16_t))};
            if (errno != E2BIG)
                break;
        }
        return {0, {}};
    }

private:
    static void append(std::string& out, const char* begin, const char* end) { out.append(begin, end); }
    static void append(std::u16string& out, const char* begin, const char* end)
    {
        const size_t units = static_cast<size_t>(end - begin) / sizeof(char16_t);
        const size_t size = out.size();
        out.resize(size + units);
        std::memcpy(out.data() + size, begin, units * sizeof(char16_t));
    }

    iconv_t descriptor_;
    std::mutex mutex_;
};

// The lone surrogates that stand for the bytes 0x80 to 0xFF of a name.
constexpr char16_t escapedFirst = 0xDC80;
constexpr char16_t escapedLast = 0xDCFF;

// UTF-16 in the machine's byte order, as std::u16string holds it.
constexpr const char* utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

}  // namespace

const std::string& name()
{
    static const std::string value = localeCharacterSet();
    return value;
}

std::string fromUnicode(std::u16string_view text)
{
    static Converter converter(name().c_str(), utf16);
    const auto invalid = [](std::string& out, const char* in, size_t left) -> size_t {
        char16_t units[2] = {0, 0};
        std::memcpy(units, in, std::min(left, sizeof units));
        if (units[0] >= escapedFirst && units[0] <= escapedLast) {
            out += static_cast<char>(units[0] - escapedFirst + 0x80);
            return sizeof units[0];
        }
        out += '?';
        // A character outside the basic plane is a surrogate pair: one '?' for both.
        const bool pair = units[0] >= 0xD800 && units[0] < 0xDC00 && units[1] >= 0xDC00 && units[1] < 0xE000;
        return pair ? sizeof units : sizeof units[0];
    };
    return converter.convert<std::string>(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t),
                                          invalid);
}

namespace {

Converter& reader()
{
    static Converter converter(utf16, name().c_str());
    return converter;
}

// What stands for a byte that is not read as a character.
char16_t escaped(unsigned char byte) { return byte >= 0x80 ? char16_t(escapedFirst + byte - 0x80) : u'\uFFFD'; }

// `bytes` read character by character: a character that would not convert
// back to its own bytes (a set that gives two sequences one character)
// stands as its bytes, each escaped as a byte that starts no character is,
// and a byte of it below 0x80 as itself.
std::u16string faithfulText(std::string_view bytes)
{
    std::u16string text;
    for (size_t at = 0; at < bytes.size();) {
        const auto [taken, units] = reader().one(bytes.data() + at, bytes.size() - at);
        if (taken == 0) {
            text += escaped(static_cast<unsigned char>(bytes[at++]));
            continue;
        }
        if (fromUnicode(units) == bytes.substr(at, taken))
            text += units;
        else
            for (const char byte : bytes.substr(at, taken))
                text += static_cast<unsigned char>(byte) >= 0x80 ? escaped(static_cast<unsigned char>(byte))
                                                                 : char16_t(byte);
        at += taken;
    }
    return text;
}

}  // namespace

std::u16string toUnicode(std::string_view bytes)
{
    const auto invalid = [](std::u16string& out, const char* in, size_t) -> size_t {
        out += escaped(static_cast<unsigned char>(*in));
        return 1;
    };
    std::u16string text = reader().convert<std::u16string>(bytes.data(), bytes.size(), invalid);
    // Most text comes back as its bytes at once; only text that does not
    // is read again, character by character.
    return fromUnicode(text) == bytes ? text : faithfulText(bytes);
}

}  // namespace code_page
