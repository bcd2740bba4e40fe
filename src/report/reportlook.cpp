#include "report/reportlook.h"

using namespace Qt::StringLiterals;

namespace {

// Built on first use, so that a caller's own start-up never meets them unbuilt.
const ReportLook& screenLook()
{
    static const ReportLook look{
        .styleSheet = {},
        .frame = u"font-family:Segoe UI, Roboto, sans-serif; color:#e6eef6;"_s,
        .titleRow = u"display:flex; align-items:center; gap:12px;"_s,
        .title = u"margin:0; font-size:20px;"_s,
        .panel = u"margin-top:10px; padding:12px; background:#141414; border:1px solid #2b2b2b; border-radius:8px;"_s,
        .generalHeading = u"margin:6px 0 8px 0; font-size:16px; color:#9fc4ff;"_s,
        .resultsHeading = u"margin: 16px 0 12px 0; font-size: 18px; color: #9fc4ff;"_s,
        .sectionHeading = u"margin-top:14px; font-size:16px; color:#9fc4ff;"_s,
        .subHeading = u"margin:12px 0 8px 0; font-size:14px; color:#aabfff;"_s,
        .groupHeading = u"margin:10px 0 4px 0; font-size:14px; color:%1;"_s,
        .table = u"width:100%; border-collapse:collapse; font-size:11px;"_s,
        // A size smaller than the rows': the one-word titles are what sets a column's least width in a narrow pane.
        .headerRow = u"font-size:10px;"_s,
        .hyphenatedTitles = true,
        .highlightedRow = u"background-color:#2c3b55; font-weight:600;"_s,
        .nameLength = 16,
        .vehicleNameLength = 20,
        .shortfallNotice = u"color:#ffd966;"_s,
        .failureNotice = u"color:#ffcc00;"_s,
        .quietNotice = u"color:#c0cbdc;"_s,
        .partialBattleBanner = u"margin:8px 0; padding:8px 12px; background:#3a2a10; color:#ffd9a0; font-weight:600;"_s,
        .cardsOpen = u"<div style='display: flex; flex-direction: column; gap: 36px; align-items: flex-start;'>"_s,
        .cardLabel =
            u"<div style='font-size: 17px; font-weight: 600; color: #cfd9ff; background: #181818; padding: 8px "
            "14px; border-radius: 8px; display: inline-block; box-shadow: 0 0 6px rgba(0,0,0,0.5);'>%1:</div>"_s,
        .cardValue =
            u"<div style='font-size: 40px; font-weight: 800; color: %1; background: #0f0f0f; padding: 14px 28px; "
            "border-radius: 12px; margin-top: 6px; margin-bottom: 12px; display: inline-block; box-shadow: inset 0 "
            "0 10px rgba(0,0,0,0.7); text-align: center;'>%2</div>"_s,
        .cardsClose = u"</div>"_s,
    };
    return look;
}

// Paper: type sizes in points (margins stay in CSS pixels, the one length unit Qt reads there), near-black text on
// white, headings in a dark blue. The cards are one row of cells on a light tint, each a small label over a large
// figure in the card's colour.
const ReportLook& paperLook()
{
    static const ReportLook look{
        .styleSheet = u"<style>th, td { padding: 2px 4px; }</style>"_s,
        .frame = u"font-family:Segoe UI, DejaVu Sans, sans-serif; font-size:10pt; color:#1a1a1a;"_s,
        .titleRow = u"margin:0;"_s,
        .title = u"margin:0; font-size:18pt; color:#1a1a1a;"_s,
        .panel = u"margin-top:6px;"_s,
        .generalHeading = u"margin:10px 0 5px 0; font-size:13pt; color:#1f4e8c;"_s,
        .resultsHeading = u"margin:16px 0 5px 0; font-size:13pt; color:#1f4e8c;"_s,
        .sectionHeading = u"margin:16px 0 5px 0; font-size:13pt; color:#1f4e8c;"_s,
        .subHeading = u"margin:10px 0 5px 0; font-size:11pt; color:#2f5597;"_s,
        .groupHeading = u"margin:10px 0 4px 0; font-size:11pt; color:%1;"_s,
        .table = u"width:100%; border-collapse:collapse; margin-bottom:6px; font-size:8pt;"_s,
        .headerRow = {},
        .hyphenatedTitles = false,
        .highlightedRow = u"background-color:#e3ecfa; font-weight:600;"_s,
        .nameLength = 24,
        .vehicleNameLength = 32,
        .shortfallNotice = u"color:#8a5d00;"_s,
        .failureNotice = u"color:#8a5d00;"_s,
        .quietNotice = u"color:#555555;"_s,
        .partialBattleBanner = u"margin:8px 0; padding:8px 12px; background:#fff3dc; color:#6b4500; font-weight:600;"_s,
        .cardsOpen = u"<table width='100%' cellspacing='4' style='margin:2px 0 6px 0;'><tr>"_s,
        .cardLabel = u"<td style='background-color:#f3f5f9; padding:6px 8px;'>"
                     "<p style='margin:0; font-size:8.5pt; color:#444444;'>%1</p>"_s,
        .cardValue = u"<p style='margin:2px 0 0 0; font-size:20pt; font-weight:700; color:%1;'>%2</p></td>"_s,
        .cardsClose = u"</tr></table>"_s,
    };
    return look;
}

} // namespace

const ReportLook& reportLook(ReportMedium medium)
{
    return medium == ReportMedium::Print ? paperLook() : screenLook();
}
