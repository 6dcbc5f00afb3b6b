#include "NotesCircle.h"

namespace kelvaro {

NotesCircle::NotesCircle(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel3"));
    setFixedSize(174, 174);
}

} // namespace kelvaro
