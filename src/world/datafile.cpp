/*
 * Reads a table file into its raw record lines, undoing a per-character shift when the first line
 * is the scrambled header. The shift adds or subtracts an offset that zigzags between 1 and 9 and
 * restarts on every line, so scrambleLine and descrambleLine undo each other line by line.
 */
#include "world/datafile.hpp"

#include "world/files.hpp"

namespace marrowick {
namespace {

// Offsets run 1, 3, 5, 7, 9, 7, 5, 3, 1, 3, ... afresh on every line. With printable
// text the highest offset can never turn a character into a carriage return.
constexpr int kLowest = 1;
constexpr int kHighest = 9;
constexpr int kStep = 2;

Text shift(std::string_view line, int direction) {
    Text out(line);
    int offset = kLowest;
    int step = kStep;
    for (char& c : out) {
        // The sum is taken on the unsigned byte and cast back, so it wraps within the byte and the
        // opposite sign restores the original.
        c = static_cast<char>(static_cast<unsigned char>(c) + direction * offset);
        // The turn is tested before the step: offset 9 with step 2 flips to -2 and goes on 7, 5,
        // 3, 1, where it flips back to 3, so the offset stays within 1 to 9.
        if (offset + step > kHighest || offset + step < kLowest) step = -step;
        offset += step;
    }
    return out;
}

}  // namespace

Text descrambleLine(std::string_view line) {
    return shift(line, -1);
}
Text scrambleLine(std::string_view line) {
    return shift(line, +1);
}

std::vector<Text> loadDataFile(const std::filesystem::path& file, const TableFormat& format,
                               FaultList& faults) {
    std::vector<Text> records;
    ReadProblem problem;
    auto lines = readLines(file, FileKind::data, &problem);
    if (!lines) {
        faults.push_back({Text(format.gamePath), 0, problem});
        return records;
    }
    if (lines->empty()) {
        faults.push_back({Text(format.gamePath), 0, "the file is empty"});
        return records;
    }
    bool scrambled = equalsIgnoreCase((*lines)[0], kScrambledHeader);
    bool ended = false;
    bool overflowReported = false;
    for (std::size_t i = 1; i < lines->size(); ++i) {
        // The end line is compared after descrambling, so in a scrambled file it is scrambled too;
        // the header at index 0 is never a record.
        Text line = scrambled ? descrambleLine((*lines)[i]) : (*lines)[i];
        if (equalsIgnoreCase(line, format.endLine)) {
            ended = true;
            break;
        }
        if (format.dropStarLines && !line.empty() && line[0] == '*') continue;
        // Past the capacity, only the first extra record is reported, with its 1-based line
        // number; the scan goes on, so the end line is still found.
        if (records.size() >= format.capacity) {
            if (!overflowReported)
                faults.push_back({Text(format.gamePath), static_cast<int>(i + 1),
                                  "more than " + std::to_string(format.capacity) +
                                      " records; the rest is ignored"});
            overflowReported = true;
            continue;
        }
        records.push_back(std::move(line));
    }
    // Without an end line, the records read so far are kept and the fault names the file's last
    // line.
    if (!ended)
        faults.push_back(
            {Text(format.gamePath), static_cast<int>(lines->size()),
             "no end line \"" + Text(format.endLine) + "\"; read to the end of the file"});
    return records;
}

}  // namespace marrowick
