/*
 * Lays out its items in rows. arrange walks the items in insertion order and starts a new row when
 * the next item would pass the right edge. It either places the items (called from setGeometry) or
 * only measures the height they need (called from heightForWidth). sizeHint reports a single row
 * and minimumSize reports the widest item, so a parent can shrink the layout down to one item per
 * row. The layout owns the items added to it.
 */
#include "ui/flowlayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent)
    , m_horizontalSpacing(horizontalSpacing)
    , m_verticalSpacing(verticalSpacing)
{
    // No margins by default, so arrange uses the whole rectangle unless a caller sets margins
    // later.
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // Only items still held are deleted; an item removed with takeAt belongs to the caller.
    qDeleteAll(m_items);
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // An index out of range yields null and leaves the list unchanged.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

// As narrow as the widest item, which then stands on a line of its own.
QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Everything on one line.
QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // Spacing goes only between visible items: widths 50, 30 and 40 with spacing 8 give
        // 50+8+30+8+40 = 136.
        width += (width > 0 ? m_horizontalSpacing : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const
{
    // Positions stay in the rectangle's own coordinates, so a rectangle that does not start at the
    // origin still works.
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // An item wider than the area is cut to the area's width, so it fills a line of its own
        // instead of spilling past the edge.
        const QSize size = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
        // A line wraps only once it already holds an item. QRect::right() is x+width-1, so
        // right()+1 is the first column outside the area. With the area at 0 and 100 wide, an item
        // 50 wide at x 60 ends at 110 and wraps.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + m_verticalSpacing;
            lineHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + m_horizontalSpacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // y already includes the top margin, so the result runs from the rectangle's top to the last
    // row's bottom plus the bottom margin. With no visible items it is just the two margins.
    return y + lineHeight - rect.y() + margins.bottom();
}
