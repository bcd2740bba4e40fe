#pragma once

#include <QColor>
#include <QStringView>

// Style sheets and colours of the player profile page.
namespace ProfileStyles {

inline constexpr QStringView page =
    u"QWidget { background-color: #1e1e1e; color: #f0f0f0; font-family: 'Segoe UI', 'Roboto', sans-serif; }";
inline constexpr QStringView sectionLabel = u"font-size: 16px;";
inline constexpr QStringView hintLabel = u"font-size: 12px; color: #aaaaaa;";
inline constexpr QStringView playerBox =
    u"QComboBox { background-color: #2e2e2e; color: #f0f0f0; padding: 6px 12px; border-radius: 6px; }"
    u"QComboBox::drop-down { border: none; }"
    u"QComboBox QAbstractItemView { background-color: #2e2e2e; selection-background-color: #55aaff; }";
// The filter bar's boxes, and its captions as hints.
inline constexpr QStringView filterBar =
    u"QComboBox { background-color: #2e2e2e; color: #f0f0f0; padding: 4px 8px; border-radius: 4px; }"
    u"QComboBox QAbstractItemView { background-color: #2e2e2e; selection-background-color: #55aaff; }"
    u"QLabel { font-size: 12px; color: #aaaaaa; }";
inline constexpr QStringView button =
    u"QPushButton { background-color: #3a3a3a; color: #f0f0f0; padding: 6px 12px; border-radius: 6px; }"
    u"QPushButton:hover { background-color: #4a4a4a; }";
inline constexpr QStringView tabs =
    u"QTabWidget::pane { border: 1px solid #444; background-color: #2e2e2e; }"
    u"QTabBar::tab { background-color: #3a3a3a; color: #f0f0f0; padding: 8px 16px; margin-right: 2px; }"
    u"QTabBar::tab:selected { background-color: #55aaff; color: white; }"
    u"QTabBar::tab:hover { background-color: #4a4a4a; }";

inline constexpr QStringView card =
    u"QFrame { background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 #2b2b2b, stop:1 #3f3f3f); "
    u"border-radius: 12px; padding: 12px; }"
    u"QFrame:hover { background-color: #4a4a4a; }";
inline constexpr QStringView cardValue = u"font-size: 28px; font-weight: bold; color: #55aaff;";
// A rating's value on its band colour ("%1", "#rrggbb") in the type that reads on it ("%2"): as text, the darkest and
// the lightest bands would vanish on the card.
inline constexpr QStringView bandCardValue = u"font-size: 28px; font-weight: bold; color: %2; background-color: %1; "
                                             u"border-radius: 8px; padding: 0px 16px;";
inline constexpr QStringView cardCaption = u"font-size: 12px; color: #bbbbbb;";

inline constexpr QStringView splitter = u"QSplitter::handle { background: #444; }";
inline constexpr QStringView table =
    u"QTableView { background-color: #2e2e2e; alternate-background-color: #252525; color: white; "
    u"gridline-color: #444; }"
    u"QHeaderView::section { background-color: #3a3a3a; color: white; padding: 6px; }"
    u"QTableView::item { padding: 6px; }";

// Pie slices take these colours in turn.
inline constexpr QStringView sliceColours[] = {u"#55aaff", u"#ffaa55", u"#55ffaa", u"#ff5555",
                                               u"#aa55ff", u"#ffd155", u"#55d6ff"};
inline constexpr QRgb slicePen = qRgb(0x28, 0x28, 0x28);

// Charts on screen (dark) and on paper (white).
inline constexpr QRgb screenChartBackground = qRgb(0x2e, 0x2e, 0x2e);
inline constexpr QRgb screenChartInk = qRgb(0xf0, 0xf0, 0xf0);
inline constexpr QRgb screenGrid = qRgb(0x44, 0x44, 0x44);
inline constexpr QRgb paperChartBackground = qRgb(0xff, 0xff, 0xff);
inline constexpr QRgb paperChartInk = qRgb(0x1a, 0x1a, 0x1a);
inline constexpr QRgb paperGrid = qRgb(0xd0, 0xd4, 0xdc);
inline constexpr QRgb battleMarker = qRgb(0x55, 0xaa, 0xff);
inline constexpr QRgb movingLine = qRgb(0xff, 0xaa, 0x55);
inline constexpr QRgb winRateLine = qRgb(0x55, 0xd6, 0x8a);
inline constexpr QRgb guideLine = qRgb(0x99, 0x99, 0x99);
inline constexpr QRgb wn8Line = qRgb(0xaa, 0x55, 0xff);
inline constexpr QRgb efficiencyLine = qRgb(0xff, 0xd1, 0x55);

// Figures better (green) or worse (red) than what they are compared with, and the best and worst map.
inline constexpr QRgb better = qRgb(0x66, 0xdd, 0x77);
inline constexpr QRgb worse = qRgb(0xff, 0x6b, 0x6b);

inline constexpr QStringView panel = u"QTextEdit { background-color: #2e2e2e; color: #e0e0e0; border: 1px solid "
                                     u"#444; border-radius: 8px; padding: 10px; }";

} // namespace ProfileStyles
