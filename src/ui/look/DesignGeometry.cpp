#include "ui/look/DesignGeometry.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace korvellin::ui {

namespace {

bool wraps(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label && label->wordWrap() && !label->text().isEmpty();
}

// What a control needs for its text to show whole, given the width it gets;
// zero for controls without text, which fit any rectangle.
QSize textExtent(const QWidget& widget, int width)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty())
            return {};
        return label->wordWrap() ? QSize(0, label->heightForWidth(width)) : label->sizeHint();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        // Only what is drawn counts: the style's preferred minimum width is taste,
        // and would stretch every dialog for buttons whose text fits.
        const QStyle& style = *button->style();
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int margins = 2 * (style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                 style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        const QFontMetrics metrics = button->fontMetrics();
        return {iconWidth + metrics.horizontalAdvance(button->text()) + margins,
                std::max(metrics.height(), button->iconSize().height()) + 4};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return {group->minimumSizeHint().width(), 0};
    if (qobject_cast<const QAbstractButton*>(&widget))
        return widget.sizeHint();
    return {};
}

int scaled(int length, double scale)
{
    return static_cast<int>(std::ceil(length * scale));
}

// A control's extent along one axis of the design, and what it needs there.
struct Span {
    int start;
    int length;
    int needed;
    // Where the room is narrower than the design, a text that wraps may take less
    // than its design length, down to this part of it.
    double least = 1.0;
};

// One axis of the design, cut at the edges of its controls. Each cut grows only as
// much as the controls over it need: a control short of room grows the cuts it
// covers, each in proportion to its design length.
class Axis {
public:
    Axis(int extent, std::vector<Span> spans)
    {
        cuts_ = {0, extent};
        for (const Span& span : spans) {
            cuts_.push_back(span.start);
            cuts_.push_back(span.start + span.length);
        }
        std::sort(cuts_.begin(), cuts_.end());
        cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
        std::vector<double> lengths;
        for (std::size_t cut = 0; cut + 1 < cuts_.size(); ++cut)
            lengths.push_back(cuts_[cut + 1] - cuts_[cut]);
        for (const Span& span : spans) {
            for (std::size_t cut = indexOf(span.start); cut < indexOf(span.start + span.length);
                 ++cut)
                lengths[cut] = std::min(lengths[cut], (cuts_[cut + 1] - cuts_[cut]) * span.least);
        }
        // The narrow controls first, so that a wide one grows only what they left short.
        std::stable_sort(spans.begin(), spans.end(),
                         [](const Span& a, const Span& b) { return a.length < b.length; });
        for (const Span& span : spans) {
            const std::size_t first = indexOf(span.start);
            const std::size_t last = indexOf(span.start + span.length);
            double length = 0;
            for (std::size_t cut = first; cut < last; ++cut)
                length += lengths[cut];
            if (span.length <= 0 || length >= span.needed)
                continue;
            for (std::size_t cut = first; cut < last; ++cut)
                lengths[cut] +=
                    (span.needed - length) * (cuts_[cut + 1] - cuts_[cut]) / span.length;
        }
        // Whole pixels, each rounded up, so that every control gets at least its need.
        positions_ = {0};
        for (const double length : lengths)
            positions_.push_back(positions_.back() + static_cast<int>(std::ceil(length - 1e-9)));
        extent_ = (*this)(extent);
    }

    // Where a coordinate of the design lies after the stretch.
    int operator()(int designCoordinate) const { return positions_[indexOf(designCoordinate)]; }
    int extent() const { return extent_; }

private:
    std::size_t indexOf(int designCoordinate) const
    {
        return static_cast<std::size_t>(
            std::lower_bound(cuts_.begin(), cuts_.end(), designCoordinate) - cuts_.begin());
    }

    std::vector<int> cuts_;
    std::vector<int> positions_;
    int extent_ = 0;
};

} // namespace

DesignGeometry::DesignGeometry(QSize designClientSize)
    : clientSize_(designClientSize)
{
}

void DesignGeometry::place(QWidget* widget, QRect designRect)
{
    placements_.push_back({widget, designRect});
}

DesignGeometry::Layout DesignGeometry::layout(double wrapWidthScale) const
{
    Layout result{std::vector<QRect>(placements_.size()), clientSize_};
    // A control placed in another (a check box in a group box) is in that one's
    // coordinates, so each container's controls are laid out on their own, before
    // the container, which needs their room.
    std::map<const QWidget*, std::size_t> indexOfWidget;
    for (std::size_t index = 0; index < placements_.size(); ++index)
        indexOfWidget.emplace(placements_[index].widget, index);
    const auto containerOf = [&](std::size_t index) -> std::optional<std::size_t> {
        const auto found = indexOfWidget.find(placements_[index].widget->parentWidget());
        return found == indexOfWidget.end() ? std::nullopt : std::optional(found->second);
    };
    const auto depthOf = [&](std::optional<std::size_t> container) {
        int depth = 0;
        for (; container; container = containerOf(*container))
            ++depth;
        return depth;
    };
    std::map<std::optional<std::size_t>, std::vector<std::size_t>> members;
    for (std::size_t index = 0; index < placements_.size(); ++index)
        members[containerOf(index)].push_back(index);
    std::vector<std::optional<std::size_t>> containers;
    containers.reserve(members.size());
    for (const auto& [container, controls] : members)
        containers.push_back(container);
    std::stable_sort(containers.begin(), containers.end(),
                     [&](auto a, auto b) { return depthOf(a) > depthOf(b); });

    std::map<std::size_t, QSize> contentOf;
    const auto content = [&](std::size_t index) {
        const auto found = contentOf.find(index);
        return found == contentOf.end() ? QSize(0, 0) : found->second;
    };
    for (const std::optional<std::size_t>& container : containers) {
        const QSize extent = container ? placements_[*container].rect.size() : clientSize_;
        std::vector<Span> across;
        for (const std::size_t index : members[container]) {
            const Placement& placement = placements_[index];
            const int needed = wraps(*placement.widget)
                                   ? scaled(placement.rect.width(), wrapWidthScale)
                                   : textExtent(*placement.widget, 0).width();
            across.push_back({placement.rect.x(), placement.rect.width(),
                              std::max(needed, content(index).width()),
                              wraps(*placement.widget) ? std::min(1.0, wrapWidthScale) : 1.0});
        }
        const Axis x(extent.width(), across);
        std::vector<Span> down;
        for (const std::size_t index : members[container]) {
            const Placement& placement = placements_[index];
            const QRect& r = placement.rect;
            const int width = x(r.x() + r.width()) - x(r.x());
            down.push_back(
                {r.y(), r.height(),
                 std::max(textExtent(*placement.widget, width).height(), content(index).height())});
        }
        const Axis y(extent.height(), down);
        const std::vector<std::size_t>& controls = members[container];
        for (std::size_t member = 0; member < controls.size(); ++member) {
            const Placement& placement = placements_[controls[member]];
            const QRect& r = placement.rect;
            QRect& placed = result.rects[controls[member]];
            placed = QRect(QPoint(x(r.x()), y(r.y())),
                           QPoint(x(r.x() + r.width()), y(r.y() + r.height())))
                         .adjusted(0, 0, -1, -1);
            // A button below a widened text keeps the width its own text needs.
            if (qobject_cast<const QPushButton*>(placement.widget))
                placed.setWidth(
                    std::min(placed.width(), std::max(r.width(), across[member].needed)));
        }
        const QSize size(x.extent(), y.extent());
        if (container)
            contentOf[*container] = size;
        else
            result.clientSize = size;
    }
    return result;
}

// Texts that wrap need less height the wider they are. They grow across until
// they grow down no more than that, so that the window keeps the design's
// proportions as far as the texts allow.
double DesignGeometry::balancedWrapWidthScale() const
{
    const auto balanced = [this](double scale) {
        return std::all_of(placements_.begin(), placements_.end(), [&](const Placement& p) {
            return !wraps(*p.widget) ||
                   textExtent(*p.widget, scaled(p.rect.width(), scale)).height() <=
                       scaled(p.rect.height(), scale);
        });
    };
    double low = 1.0;
    double high = 1.0;
    while (!balanced(high) && high < 64) {
        low = high;
        high *= 2;
    }
    for (int step = 0; step < 12 && high > low; ++step) {
        const double middle = (low + high) / 2;
        (balanced(middle) ? high : low) = middle;
    }
    return high;
}

// The balanced stretch, made narrower where the room is; and wider again, up to the room's width,
// where the lines that narrowness adds would make the window taller than the room.
double DesignGeometry::fittingWrapWidthScale(QSize room) const
{
    const auto fitsAcross = [&](double scale) {
        return layout(scale).clientSize.width() <= room.width();
    };
    const auto fitsDown = [&](double scale) {
        return layout(scale).clientSize.height() <= room.height();
    };
    // Closes in on the border between a scale where test fails and one where it
    // holds, and returns the nearest one where it holds.
    const auto bisect = [](double fails, double holds, const auto& test) {
        for (int step = 0; step < 12; ++step) {
            const double middle = (fails + holds) / 2;
            (test(middle) ? holds : fails) = middle;
        }
        return holds;
    };
    // A screen narrower than the design narrows its texts that wrap, down to this
    // part of their width; they take more lines instead.
    constexpr double narrowest = 0.5;
    const double balanced = balancedWrapWidthScale();
    if (!fitsAcross(balanced))
        return fitsAcross(narrowest) ? bisect(balanced, narrowest, fitsAcross) : narrowest;
    if (fitsDown(balanced))
        return balanced;
    double tooWide = balanced * 2;
    while (fitsAcross(tooWide) && tooWide < 64)
        tooWide *= 2;
    const double widest = bisect(tooWide, balanced, fitsAcross);
    return fitsDown(widest) ? bisect(balanced, widest, fitsDown) : widest;
}

QSize DesignGeometry::arrange(QSize room) const
{
    const Layout chosen = layout(fittingWrapWidthScale(room));
    for (std::size_t index = 0; index < placements_.size(); ++index)
        placements_[index].widget->setGeometry(chosen.rects[index]);
    return chosen.clientSize;
}

} // namespace korvellin::ui
