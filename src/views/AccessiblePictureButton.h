#pragma once

#include <QAccessibleWidget>

namespace kelvaro {

class PictureButton;

// A picture button for assistive technologies: a push button whose press
// does what a click does. A button of the notes circle is named by its
// note; any other takes its accessible name, or failing that its tool tip,
// which is all a sighted user is told about a picture.
class AccessiblePictureButton : public QAccessibleWidget {
public:
    explicit AccessiblePictureButton(PictureButton* button);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    PictureButton* button() const;
    int circlePitchClass() const; // -1 outside the notes circle
};

} // namespace kelvaro
