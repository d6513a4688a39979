#pragma once
// A small dictionary tree under "Dictionary\" of a temporary game folder, written as
// the records are added. Texts are Windows-1250, as the files hold them.

#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"
#include "world/files.hpp"
#include "world/text.hpp"

namespace marrowick::testing {

class DictionaryTree {
  public:
    GameFolder folder() const { return GameFolder(dir.path()); }

    // A record of the English file of the headword's first letter.
    DictionaryTree& english(const std::string& headword, const std::string& translation = "",
                            const std::string& grammarNote = "", const std::string& definition = "",
                            const std::string& pictureName = "",
                            const std::string& soundField = "") {
        return add("Eng/" + fileOf(headword), {headword, grammarNote, translation, definition,
                                               pictureName, soundField, "---"});
    }

    DictionaryTree& czech(const std::string& word, const std::string& english,
                          const std::string& soundField = "") {
        return add("Cze/" + fileOf(word), {word, english, soundField, "---"});
    }

    // Bytes of a file under "Dictionary/", as they stand.
    DictionaryTree& raw(const std::string& relative, const std::string& bytes) {
        dir.write("Dictionary/" + relative, bytes);
        return *this;
    }

    // Both irregular-form lists, one item a line.
    DictionaryTree& irregular(const std::vector<std::string>& nouns,
                              const std::vector<std::string>& verbs) {
        dir.writeLines("Dictionary/irreg.dat", nouns);
        dir.writeLines("Dictionary/irregverbs.dat", verbs);
        return *this;
    }

    DictionaryTree& sound(const std::string& name) {
        dir.write("Dictionary/SndBank/" + name, "RIFF");
        return *this;
    }
    DictionaryTree& picture(const std::string& name) {
        dir.write("Dictionary/PicBank/" + name, "picture");
        return *this;
    }

    TempFolder dir;

  private:
    // The file of the first character; on disk its name is UTF-8.
    static std::string fileOf(const std::string& word) {
        return cp1250ToUtf8(toLower(word.substr(0, 1))) + ".dat";
    }

    DictionaryTree& add(const std::string& file, const std::vector<std::string>& lines) {
        auto& all = files_[file];
        all.insert(all.end(), lines.begin(), lines.end());
        dir.writeLines("Dictionary/" + file, all);
        return *this;
    }

    std::map<std::string, std::vector<std::string>> files_;
};

}  // namespace marrowick::testing
