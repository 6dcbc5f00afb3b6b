#pragma once

#include <QWidget>

namespace kelvaro {

// The treble staff panel. (Filled in by the staff view work.)
class StaffView : public QWidget {
    Q_OBJECT
public:
    explicit StaffView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvaro
