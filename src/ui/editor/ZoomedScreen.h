#pragma once

// The screen under a widget as if it had more or fewer dots to the inch. A text
// layout measured for it draws its text larger or smaller on that screen, while
// the text keeps its point sizes: zooming a view without touching its document.

#include <QPaintDevice>

class QWidget;

namespace korvellin::ui {

class ZoomedScreen final : public QPaintDevice {
public:
    explicit ZoomedScreen(const QWidget& screen);

    void setFactor(qreal factor) { factor_ = factor; }
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    const QWidget& screen_;
    qreal factor_ = 1;
};

} // namespace korvellin::ui
