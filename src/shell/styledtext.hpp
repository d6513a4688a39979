#pragma once
// Painting game text into rich-text boxes, and loading the game's rich-text pages
// without letting them reach outside the game folder.

#include <QTextDocument>
#include <vector>

#include "turn/markup.hpp"
#include "world/files.hpp"

class QTextEdit;

namespace marrowick::shell {

// Empties the box and fills it with the runs: plain light orange and highlighted bold
// light yellow at 14 points, command lines bold grey at 11, and every paragraph closed
// by a line feed at size 1.
void paintRuns(QTextEdit* box, const std::vector<StyledRun>& runs);

// A document that resolves images and style sheets only inside the game folder:
// relative paths, no "..", no other schemes. Links open nothing.
class GameDocument : public QTextDocument {
    Q_OBJECT
  public:
    GameDocument(const GameFolder& folder, QObject* parent);

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    GameFolder folder_;
};

// Loads a page of the game (Windows-1250, rich text or plain) into a box whose
// document is a GameDocument. False when the file cannot be read; the box then says so.
bool loadGamePage(QTextEdit* box, const GameFolder& folder, std::string_view gamePath);

}  // namespace marrowick::shell
