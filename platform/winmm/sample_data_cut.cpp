// SPDX-License-Identifier: MIT
#include "sample_data_cut.h"

#include "soundfont_layout.h"

#include <algorithm>
#include <array>

namespace winmm {

namespace {

constexpr size_t sampleRecord = presetDataChunk("shdr")->record;
constexpr size_t pointsAt = 20;  // start, end, start of loop, end of loop
constexpr size_t sampleTypeAt = 44;
constexpr uint32_t compressedSample = 0x10;

// The top byte is widened to unsigned first, so that shifting it by 24 cannot reach an int's sign
// bit.
uint32_t get32(const uint8_t* at) { return at[0] | at[1] << 8 | at[2] << 16 | uint32_t{at[3]} << 24; }

void put32(uint8_t* at, uint64_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

using Points = std::array<uint64_t, 4>;

Points pointsOf(const uint8_t* header)
{
    return {get32(header + pointsAt), get32(header + pointsAt + 4), get32(header + pointsAt + 8),
            get32(header + pointsAt + 12)};
}

// The stretch a header keeps, as [begin, end) of the chunk.
struct Span {
    uint64_t begin;
    uint64_t end;
};

}  // namespace

std::optional<std::vector<SampleStretch>> cutSampleData(const std::vector<uint8_t>& whole, std::vector<uint8_t>& kept,
                                                        uint64_t points)
{
    std::vector<uint64_t> starts;
    // Asking for room for two records leaves out the last one, which only ends the list.
    for (size_t at = 0; at + 2 * sampleRecord <= whole.size(); at += sampleRecord)
        starts.push_back(get32(&whole[at + pointsAt]));
    std::sort(starts.begin(), starts.end());
    // `kept` must hold at least its end record, or this subtraction wraps.
    const size_t count = kept.size() / sampleRecord - 1;  // the last one ends the list
    std::vector<Span> spans;
    for (size_t s = 0; s < count; ++s) {
        const uint8_t* header = &kept[s * sampleRecord];
        const Points own = pointsOf(header);
        const uint64_t last = *std::max_element(own.begin(), own.end());
        if ((header[sampleTypeAt] & compressedSample) || last > points)
            return std::nullopt;
        // Strictly greater, so headers sharing a start look past each other to the next distinct
        // one. If that start lies inside this sample, the sample's own last point wins: points up
        // to 200 with a next start of 150 keep data up to 201.
        const auto next = std::upper_bound(starts.begin(), starts.end(), own[0]);
        const uint64_t padded = next == starts.end() ? points : std::max(*next, last + 1);
        spans.push_back({*std::min_element(own.begin(), own.end()), std::min(points, padded)});
    }
    // The stretches, each the union of spans that overlap or touch, and
    // where each begins in the cut.
    std::vector<Span> sorted = spans;
    std::sort(sorted.begin(), sorted.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    std::vector<SampleStretch> stretches;
    std::vector<uint64_t> cutAt;
    uint64_t laid = 0;
    for (const Span& span : sorted) {
        // Sorted by begin, a span can only join the latest stretch. [100,200), [150,260) and
        // [400,450) give stretches of 160 points from 100 and 50 from 400, laid at 0 and 160.
        if (!stretches.empty() && span.begin <= stretches.back().from + stretches.back().points) {
            SampleStretch& joined = stretches.back();
            const uint64_t end = std::max(joined.from + joined.points, span.end);
            // Adds only the growth, so it must come before joined.points is updated.
            laid += end - joined.from - joined.points;
            joined.points = end - joined.from;
            continue;
        }
        stretches.push_back({span.begin, span.end - span.begin});
        cutAt.push_back(laid);
        laid += span.end - span.begin;
    }
    for (size_t s = 0; s < count; ++s) {
        // Finds the last stretch starting at or before the span. There is one, as each span either
        // opened a stretch or joined one. In the example above, a point at 410 becomes 410 - 400 +
        // 160 = 170.
        const auto in = std::upper_bound(stretches.begin(), stretches.end(), spans[s].begin,
                                         [](uint64_t at, const SampleStretch& stretch) { return at < stretch.from; }) -
            1;
        const uint64_t moved = cutAt[static_cast<size_t>(in - stretches.begin())];
        uint8_t* header = &kept[s * sampleRecord];
        const Points own = pointsOf(header);
        for (size_t p = 0; p < own.size(); ++p)
            put32(header + pointsAt + 4 * p, own[p] - in->from + moved);
    }
    return stretches;
}

}  // namespace winmm
