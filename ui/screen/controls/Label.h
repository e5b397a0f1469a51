#pragma once

#include "ui/screen/controls/ClickTracker.h"

#include <QLabel>
#include <QString>

namespace brawl {

// A label: plain text (never read as markup), top-aligned, wrapped at word boundaries within
// its width and cut off below its height, or, sized to its text, one line whose width and
// height follow the text while its left and top edges stay. It takes no keyboard focus and
// swallows mouse clicks, so a click on it never reaches what lies beneath; a click that starts
// and ends on it emits Clicked.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    // The caption as given, CR LF included; it is shown with each CR LF as a line break. Screen
    // readers read what is shown, unless the label has an accessible name of its own (a label
    // that acts as a button: "Close" for an "X").
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // One line sized to the text (keeping left and top), or wrapped within a fixed box.
    void SetAutoSize(bool on);
    void SetAlignment(Qt::Alignment horizontal);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitToText();

    QString caption_;
    bool autoSize_ = false;
    ClickTracker click_;
};

}  // namespace brawl
