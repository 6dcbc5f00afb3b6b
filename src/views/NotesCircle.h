#pragma once

#include <QWidget>

namespace kelvaro {

// The circle of twelve note-name buttons. (Filled in by the fretboard work.)
class NotesCircle : public QWidget {
    Q_OBJECT
public:
    explicit NotesCircle(QWidget* parent = nullptr);
};

} // namespace kelvaro
