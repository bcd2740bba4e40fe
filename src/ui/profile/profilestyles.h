#pragma once

#include <QStringView>

// Captions, style sheets and colours of the player profile page.
namespace ProfileStyles {

inline constexpr QStringView page =
    u"QWidget { background-color: #1e1e1e; color: #f0f0f0; font-family: 'Segoe UI', 'Roboto', sans-serif; }";
inline constexpr QStringView headerLabel = u"<b>Профіль гравця:</b>";
inline constexpr QStringView sectionLabel = u"font-size: 16px;";
inline constexpr QStringView playerBox =
    u"QComboBox { background-color: #2e2e2e; color: #f0f0f0; padding: 6px 12px; border-radius: 6px; }"
    u"QComboBox::drop-down { border: none; }"
    u"QComboBox QAbstractItemView { background-color: #2e2e2e; selection-background-color: #55aaff; }";
inline constexpr QStringView tabs =
    u"QTabWidget::pane { border: 1px solid #444; background-color: #2e2e2e; }"
    u"QTabBar::tab { background-color: #3a3a3a; color: #f0f0f0; padding: 8px 16px; margin-right: 2px; }"
    u"QTabBar::tab:selected { background-color: #55aaff; color: white; }"
    u"QTabBar::tab:hover { background-color: #4a4a4a; }";

inline constexpr QStringView overviewTab = u"📊 Огляд";
inline constexpr QStringView statisticsTab = u"📈 Статистика";
inline constexpr QStringView analysisTab = u"🔍 Аналіз";

inline constexpr QStringView card =
    u"QFrame { background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 #2b2b2b, stop:1 #3f3f3f); "
    u"border-radius: 12px; padding: 12px; }"
    u"QFrame:hover { background-color: #4a4a4a; }";
inline constexpr QStringView cardValue = u"font-size: 28px; font-weight: bold; color: #55aaff;";
inline constexpr QStringView cardCaption = u"font-size: 12px; color: #bbbbbb;";

inline constexpr QStringView splitter = u"QSplitter::handle { background: #444; }";
inline constexpr QStringView table =
    u"QTableWidget { background-color: #2e2e2e; alternate-background-color: #252525; color: white; "
    u"gridline-color: #444; }"
    u"QHeaderView::section { background-color: #3a3a3a; color: white; padding: 6px; }"
    u"QTableWidget::item { padding: 6px; }";

inline constexpr QStringView chartTitle = u"Розподіл боїв за класами";
// Pie slices take these colours in turn.
inline constexpr QStringView sliceColours[] = {u"#55aaff", u"#ffaa55", u"#55ffaa", u"#ff5555",
                                               u"#aa55ff", u"#ffd155", u"#55d6ff"};

inline constexpr QStringView insightsLabel = u"<b>Аналітичні висновки:</b>";
inline constexpr QStringView recommendationsLabel = u"<b>Рекомендації для покращення:</b>";
inline constexpr QStringView panel = u"QTextEdit { background-color: #2e2e2e; color: #e0e0e0; border: 1px solid "
                                     u"#444; border-radius: 8px; padding: 10px; }";

inline constexpr QStringView noInsights = u"<p>Немає даних для відображення. Завантажте та проаналізуйте реплеї.</p>";
inline constexpr QStringView noRecommendations = u"<p>Немає даних для рекомендацій.</p>";

} // namespace ProfileStyles
