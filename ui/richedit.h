#pragma once
#include "ui/control.h"
#include "ui/menus.h"

#include <QColor>
#include <QPoint>

#include <memory>
#include <optional>

class QTextEdit;

namespace ui {

// Rich-text editor. Loads RTF, or plain text (code page 936) when a file is not RTF;
// saves RTF whatever the file's extension.
class RichEdit : public Control {
    Q_OBJECT
public:
    RichEdit(Control* parent, const QString& name);
    QTextEdit* editor() const; // with a waiting load read first
    // Space between the edit's edges and its text and scroll bars.
    void setPadding(int left, int top);

    void loadFromFile(const QString& programPath);
    void saveToFile(const QString& programPath) const;
    // A pane that is not shown keeps the bytes and reads them when it first shows, or when
    // anything asks for its text or its editor; its old text is gone at once.
    void loadFromBytes(const QByteArray& bytes);
    QByteArray toRtf() const;

    QString plainText() const; // without pictures and kept objects
    void setPlainText(const QString& text);
    void clear();
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    bool isEmpty() const;

    void selectAll();
    void copyToClipboard() const; // as rich text and as plain text
    void cutToClipboard();
    void pasteFromClipboard();
    // A standard edit command: the clipboard ones as above, undo as the editor's own.
    void edit(EditCommand command);

    // Attributes of the selection (or of the text typed next).
    QString selFontName() const;
    void setSelFontName(const QString& name);
    int selSize() const;
    void setSelSize(int points);
    bool selBold() const;
    void setSelBold(bool on);
    bool selItalic() const;
    void setSelItalic(bool on);
    bool selUnderline() const;
    void setSelUnderline(bool on);
    void setSelStrikeOut(bool on);
    QColor selColor() const;
    void setSelColor(const QColor& c);
    void setWholeSize(int points); // every character of the text
    // Lines at `percent` of the font's own line spacing in every text the edit is given from
    // now on (loaded or set): for a view that shows documents in a small place.
    void setLineSpacing(int percent);

    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment a); // left, centre or right of the current paragraphs

    Handler onChange;
    // The selection changed, by the user or by code (select all, a caret move that drops the
    // selection); text loaded or set from code runs nothing.
    Handler onSelectionChange;

private:
    QTextEdit* textEdit() const; // the editor as it is, without reading what waits
    void read(const QByteArray& bytes);
    void readWaiting() const;
    void applyLineSpacing();
    int lineSpacing_ = 100;
    std::shared_ptr<const quint64> changes_; // the document's changes so far
    struct Loaded {
        QByteArray rtf;        // the RTF last loaded; null: plain text, or none
        quint64 revision = 0;  // the changes counted when it had been read
    } loaded_;
    // Loaded while the pane was not shown: read when it first shows or its text is asked for.
    mutable std::optional<QByteArray> waiting_;
};

} // namespace ui
