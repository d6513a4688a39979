#pragma once
// The dictionary's read-only tree under "Dictionary\" of the game folder. Every file is
// read when first needed and kept while the window lives: the tree does not change
// under a running game, and a search must not read several megabytes each time.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "world/files.hpp"
#include "world/text.hpp"

namespace marrowick {

// The entries of one folder, found by name with letter case ignored (Czech letters
// included). Names on disk are UTF-8; the names asked for are Windows-1250.
class FoldedFolder {
  public:
    explicit FoldedFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // The regular file of that name in the folder, or an empty path. The name is one
    // file name: a name with a separator, "..", a drive colon or a NUL finds nothing.
    std::filesystem::path find(std::string_view name);

  private:
    std::filesystem::path dir_;
    bool listed_ = false;
    std::unordered_map<Text, std::filesystem::path> byFoldedName_;
};

// Whether a name taken from the data may name a file inside a bank folder.
bool isPlainFileName(std::string_view name);

// A file of records of a fixed number of lines, indexed by the first line of each
// record (case ignored). Matches come in the order of the file, as a reading from the
// top would find them; a last record cut short by the end of the file never matches.
class RecordFile {
  public:
    static constexpr std::size_t kMaxLines = 7;
    using Record = std::array<std::string_view, kMaxLines>;

    RecordFile(Text content, std::size_t linesPerRecord);

    // Start offsets of the records whose first line equals the word, case ignored.
    const std::vector<std::uint32_t>* find(std::string_view word) const;
    // The lines of the record that starts at the offset.
    Record record(std::uint32_t offset) const;

  private:
    Text content_;
    std::size_t linesPerRecord_;
    std::unordered_map<Text, std::vector<std::uint32_t>> index_;
};

// An irregular-form list: the base of each form, as the first "+" item of that form
// in the list names it.
class IrregularList {
  public:
    explicit IrregularList(std::string_view content);
    // The base of the form (case ignored); empty when the list does not hold it or no
    // base item stands before it.
    Text baseOf(std::string_view form) const;

  private:
    std::unordered_map<Text, Text> baseOfForm_;
};

// The items of an irregular-form list in order: items end at a comma or a line end,
// leading blanks are skipped, double quotes around an item are dropped.
std::vector<Text> irregularItems(std::string_view content);

enum class IrregularFile { Nouns, Verbs };  // irreg.dat, irregverbs.dat

class DictionaryFiles {
  public:
    explicit DictionaryFiles(const GameFolder& folder);

    // The English file of the first character of the word ("Dictionary\Eng\h.dat"),
    // or null when it does not exist.
    const RecordFile* englishFile(std::string_view word);
    const RecordFile* czechFile(std::string_view word);
    // Null when the list cannot be read.
    const IrregularList* irregularList(IrregularFile which);

    // Files named by the data, looked up only inside "Dictionary\SndBank\" and
    // "Dictionary\PicBank\"; an empty path when there is none.
    std::filesystem::path soundBankFile(std::string_view name);
    std::filesystem::path pictureBankFile(std::string_view name);

  private:
    struct LetterFiles {
        FoldedFolder folder;
        std::size_t linesPerRecord;
        std::unordered_map<char, std::unique_ptr<RecordFile>> byFirst;  // null: missing
    };
    const RecordFile* letterFile(LetterFiles& files, std::string_view word);

    LetterFiles english_;
    LetterFiles czech_;
    std::array<std::filesystem::path, 2> irregularPaths_;
    std::array<std::optional<std::unique_ptr<IrregularList>>, 2> irregular_;
    FoldedFolder soundBank_;
    FoldedFolder pictureBank_;
};

}  // namespace marrowick
