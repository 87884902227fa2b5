#include "interpreter.h"

#include "command_words.h"
#include "error_codes.h"

#include <charconv>
#include <initializer_list>
#include <map>
#include <span>
#include <vector>

namespace winmm {

namespace {

// A keyword a command takes and how many values follow it.
struct Keyword {
    std::string_view name;
    int values = 0;
};

constexpr Keyword wait{"wait"};
constexpr Keyword notify{"notify"};

// The keywords found after the device name, each with its values.
using Found = std::map<std::string, std::vector<std::string>>;

bool isKeyword(const Word& word, std::initializer_list<Keyword> grammar)
{
    if (word.quoted)
        return false;
    const std::string lower = lowerCase(word.text);
    for (const Keyword& keyword : grammar)
        if (keyword.name == lower)
            return true;
    return false;
}

// Splits a command's words into its device name and keywords by
// `grammar`. Throws for a missing device name or value, and for a word the
// grammar has no place for or that comes twice.
std::pair<std::string, Found> parse(std::span<const Word> words, std::initializer_list<Keyword> grammar)
{
    if (words.size() < 2 || isKeyword(words[1], grammar))
        throw Failure{Error::missingArgument};
    Found found;
    for (size_t i = 2; i < words.size(); ++i) {
        const Keyword* match = nullptr;
        for (const Keyword& keyword : grammar)
            if (!words[i].quoted && keyword.name == lowerCase(words[i].text))
                match = &keyword;
        if (!match || found.contains(std::string(match->name)))
            throw Failure{Error::extraArgument};
        std::vector<std::string>& values = found[std::string(match->name)];
        for (int v = 0; v < match->values; ++v) {
            if (++i == words.size())
                throw Failure{Error::missingArgument};
            values.push_back(words[i].text);
        }
    }
    return {words[1].text, found};
}

uint64_t number(const std::string& text)
{
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size() || error == std::errc::invalid_argument)
        throw Failure{Error::invalidNumber};
    if (error == std::errc::result_out_of_range)
        throw Failure{Error::outOfRange};
    return value;
}

std::optional<uint64_t> optionalNumber(const Found& found, const char* keyword)
{
    const auto at = found.find(keyword);
    if (at == found.end())
        return std::nullopt;
    return number(at->second.front());
}

bool isMidiFileName(std::string_view element)
{
    const std::string lower = lowerCase(element);
    return lower.ends_with(".mid") || lower.ends_with(".midi");
}

const char* modeName(Mode mode)
{
    switch (mode) {
    case Mode::playing:
        return "playing";
    case Mode::paused:
        return "paused";
    case Mode::stopped:
        break;
    }
    return "stopped";
}

}  // namespace

std::string Interpreter::execute(std::string_view command)
{
    const std::vector<Word> words = splitWords(command);
    if (words.empty() || words[0].quoted)
        throw Failure{Error::unknownCommand};
    const std::string verb = lowerCase(words[0].text);

    const auto device = [this](const std::string& alias) -> Playback& {
        SequencerDevice* found = devices_.find(alias);
        if (!found)
            throw Failure{Error::unknownAlias};
        return found->playback();
    };

    if (verb == "open") {
        const auto [element, found] = parse(words, {{"type", 1}, {"alias", 1}, wait, notify});
        const std::string alias = found.contains("alias") ? found.at("alias").front() : element;
        if (devices_.find(alias))
            throw Failure{Error::aliasInUse};
        const bool sequencer =
            found.contains("type") ? lowerCase(found.at("type").front()) == "sequencer" : isMidiFileName(element);
        if (!sequencer)
            throw Failure{Error::unknownDeviceType};
        // One synthesizer voice set, one audio output: one sequencer at a time.
        if (!devices_.empty())
            throw Failure{Error::deviceBusy};
        devices_.add(alias, std::make_unique<SequencerDevice>(element, readServiceSettings()));
        return {};
    }
    if (verb == "play") {
        const auto [alias, found] = parse(words, {{"from", 1}, {"to", 1}, wait, notify});
        Playback& playback = device(alias);
        playback.play(optionalNumber(found, "from"), optionalNumber(found, "to"));
        if (found.contains("wait"))
            playback.waitWhilePlaying();
        return {};
    }
    if (verb == "stop" || verb == "pause" || verb == "resume") {
        const auto [alias, found] = parse(words, {wait, notify});
        Playback& playback = device(alias);
        if (verb == "stop")
            playback.stop();
        else if (verb == "pause")
            playback.pause();
        else
            playback.resume();
        return {};
    }
    if (verb == "seek") {
        const auto [alias, found] = parse(words, {{"to", 1}, wait, notify});
        Playback& playback = device(alias);
        if (!found.contains("to"))
            throw Failure{Error::missingArgument};
        const std::string target = lowerCase(found.at("to").front());
        playback.seek(target == "start" ? 0 : target == "end" ? playback.lengthMs() : number(target));
        return {};
    }
    if (verb == "status") {
        const auto [alias, found] =
            parse(words, {{"mode"}, {"length"}, {"position"}, {"ready"}, wait, notify});
        const size_t items = found.size() - found.count("wait") - found.count("notify");
        if (items == 0)
            throw Failure{Error::missingArgument};
        if (items > 1)
            throw Failure{Error::extraArgument};
        Playback& playback = device(alias);
        if (found.contains("mode"))
            return modeName(playback.mode());
        if (found.contains("length"))
            return std::to_string(playback.lengthMs());
        if (found.contains("position"))
            return std::to_string(playback.positionMs());
        return "true";
    }
    if (verb == "set") {
        const auto [alias, found] = parse(words, {{"time", 2}, wait, notify});
        device(alias);
        if (!found.contains("time"))
            throw Failure{Error::missingArgument};
        const std::vector<std::string>& values = found.at("time");
        if (lowerCase(values[0]) != "format")
            throw Failure{Error::extraArgument};
        if (const std::string format = lowerCase(values[1]); format != "milliseconds" && format != "ms")
            throw Failure{Error::unknownTimeFormat};
        return {};
    }
    if (verb == "close") {
        if (words.size() >= 2 && !words[1].quoted && lowerCase(words[1].text) == "all") {
            parse(words, {wait, notify});
            devices_.closeAll();
            return {};
        }
        const auto [alias, found] = parse(words, {wait, notify});
        if (!devices_.close(alias))
            throw Failure{Error::unknownAlias};
        return {};
    }
    throw Failure{Error::unknownCommand};
}

}  // namespace winmm
