#pragma once

// A fixed-size picture drawn straight from its SVG source at every paint, so that
// it is crisp at any device pixel ratio. The source is read at the first paint,
// not when the window is built: a dialog built at start-up costs nothing for its
// pictures until it is shown. If the widget is given more room than the picture,
// the picture keeps its size and stands in the middle.

#include <QSize>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace korvellin::ui {

class SvgPicture : public QWidget {
    Q_OBJECT

public:
    SvgPicture(const QString& pictureName, QSize size, QWidget* parent);

    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QSize size_;
    QSvgRenderer* renderer_ = nullptr;
};

} // namespace korvellin::ui
