// SPDX-License-Identifier: MIT
#include "interpreter.h"

#include "command_words.h"
#include "error_codes.h"

#include <charconv>
#include <map>
#include <span>
#include <vector>

namespace winmm {

namespace {

// A keyword a command takes after the device name, and how many values
// follow it.
struct Keyword {
    std::string_view name;
    int values = 0;
};

// The keywords every command takes.
constexpr Keyword everyCommand[] = {{"wait"}, {"notify"}};

// The keywords found after the device name, each with its values.
using Found = std::map<std::string, std::vector<std::string>>;

// A command split by its grammar.
struct Request {
    Word device;  // the device name, or the element that "open" opens
    Found found;
};

using Handler = std::string (*)(DeviceTable& devices, const Request& request);

struct Command {
    std::string_view word;
    std::vector<Keyword> grammar;  // besides those of every command
    Handler handler;
};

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

Playback& playback(DeviceTable& devices, const Request& request)
{
    SequencerDevice* found = devices.find(request.device.text);
    if (!found)
        throw Failure{Error::unknownAlias};
    return found->playback();
}

std::string open(DeviceTable& devices, const Request& request)
{
    const std::string& element = request.device.text;
    const Found& found = request.found;
    const std::string alias = found.contains("alias") ? found.at("alias").front() : element;
    if (devices.find(alias))
        throw Failure{Error::aliasInUse};
    const bool sequencer =
        found.contains("type") ? lowerCase(found.at("type").front()) == "sequencer" : isMidiFileName(element);
    if (!sequencer)
        throw Failure{Error::unknownDeviceType};
    // One synthesizer voice set, one audio output: one sequencer at a time.
    if (!devices.empty())
        throw Failure{Error::deviceBusy};
    devices.add(alias, std::make_unique<SequencerDevice>(element, readServiceSettings()));
    return {};
}

std::string play(DeviceTable& devices, const Request& request)
{
    Playback& device = playback(devices, request);
    device.play(optionalNumber(request.found, "from"), optionalNumber(request.found, "to"));
    if (request.found.contains("wait"))
        device.waitWhilePlaying();
    return {};
}

std::string stop(DeviceTable& devices, const Request& request)
{
    playback(devices, request).stop();
    return {};
}

std::string pause(DeviceTable& devices, const Request& request)
{
    playback(devices, request).pause();
    return {};
}

std::string resume(DeviceTable& devices, const Request& request)
{
    playback(devices, request).resume();
    return {};
}

std::string seek(DeviceTable& devices, const Request& request)
{
    Playback& device = playback(devices, request);
    if (!request.found.contains("to"))
        throw Failure{Error::missingArgument};
    const std::string target = lowerCase(request.found.at("to").front());
    device.seek(target == "start" ? 0 : target == "end" ? device.lengthMs() : number(target));
    return {};
}

std::string status(DeviceTable& devices, const Request& request)
{
    const Found& found = request.found;
    const size_t items = found.size() - found.count("wait") - found.count("notify");
    if (items == 0)
        throw Failure{Error::missingArgument};
    if (items > 1)
        throw Failure{Error::extraArgument};
    Playback& device = playback(devices, request);
    if (found.contains("mode"))
        return modeName(device.mode());
    if (found.contains("length"))
        return std::to_string(device.lengthMs());
    if (found.contains("position"))
        return std::to_string(device.positionMs());
    return "true";
}

std::string set(DeviceTable& devices, const Request& request)
{
    playback(devices, request);
    if (!request.found.contains("time"))
        throw Failure{Error::missingArgument};
    const std::vector<std::string>& values = request.found.at("time");
    if (lowerCase(values[0]) != "format")
        throw Failure{Error::extraArgument};
    if (const std::string format = lowerCase(values[1]); format != "milliseconds" && format != "ms")
        throw Failure{Error::unknownTimeFormat};
    return {};
}

std::string close(DeviceTable& devices, const Request& request)
{
    if (!request.device.quoted && lowerCase(request.device.text) == "all")
        devices.closeAll();
    else if (!devices.close(request.device.text))
        throw Failure{Error::unknownAlias};
    return {};
}

// The command words. Each takes a device name (for "open", the element to
// open), then its keywords in any order, each once.
const std::vector<Command>& commands()
{
    // clang-format off
    static const std::vector<Command> table = {
        {"open", {{"type", 1}, {"alias", 1}}, open},                          // type sequencer
        {"play", {{"from", 1}, {"to", 1}}, play},                             // from MS, to MS
        {"stop", {}, stop},
        {"pause", {}, pause},
        {"resume", {}, resume},
        {"seek", {{"to", 1}}, seek},                                          // to (MS | start | end)
        {"status", {{"mode"}, {"length"}, {"position"}, {"ready"}}, status},  // exactly one of them
        {"set", {{"time", 2}}, set},                                          // time format (milliseconds | ms)
        {"close", {}, close},                                                 // the name "all" closes all
    };
    // clang-format on
    return table;
}

// The keyword of `command` that `word` is, or null.
const Keyword* keyword(const Word& word, const Command& command)
{
    if (word.quoted)
        return nullptr;
    const std::string lower = lowerCase(word.text);
    for (const Keyword& keyword : command.grammar)
        if (keyword.name == lower)
            return &keyword;
    for (const Keyword& keyword : everyCommand)
        if (keyword.name == lower)
            return &keyword;
    return nullptr;
}

// Splits `words` by the grammar of `command`. Throws for a missing device
// name or value, and for a word the grammar has no place for or that comes
// twice.
Request parse(std::span<const Word> words, const Command& command)
{
    if (words.size() < 2 || keyword(words[1], command))
        throw Failure{Error::missingArgument};
    Request request{words[1], {}};
    for (size_t i = 2; i < words.size(); ++i) {
        const Keyword* match = keyword(words[i], command);
        if (!match || request.found.contains(std::string(match->name)))
            throw Failure{Error::extraArgument};
        std::vector<std::string>& values = request.found[std::string(match->name)];
        for (int v = 0; v < match->values; ++v) {
            if (++i == words.size())
                throw Failure{Error::missingArgument};
            values.push_back(words[i].text);
        }
    }
    return request;
}

}  // namespace

std::string Interpreter::execute(std::string_view text)
{
    const std::vector<Word> words = splitWords(text);
    if (words.empty() || words[0].quoted)
        throw Failure{Error::unknownCommand};
    const std::string word = lowerCase(words[0].text);
    for (const Command& command : commands())
        if (command.word == word)
            return command.handler(devices_, parse(words, command));
    throw Failure{Error::unknownCommand};
}

}  // namespace winmm
