#pragma once
// The colours and measures the front ends draw the UI and the advert screen with, so that the
// desktop and the page look alike. Free of SDL.
#include "engine/math.h"

namespace sw::ui_style {

inline constexpr Color kBackground{14 / 255.f, 16 / 255.f, 22 / 255.f, 1};  // behind a scene without sky
inline constexpr float kPressedShade = 0.7f;                                // images on a pressed button
inline constexpr float kFieldPadding = 12;
inline constexpr double kCaretBlinkSeconds = 0.5;
inline constexpr Color kTrack{0.16f, 0.18f, 0.23f, 1};
inline constexpr Color kTrackFill{0.78f, 0.66f, 0.30f, 1};  // sodium-yellow
inline constexpr Color kHandle{0.92f, 0.92f, 0.88f, 1};
inline constexpr Color kFieldBackground{0.10f, 0.11f, 0.15f, 0.92f};
inline constexpr Color kFieldBorder{0.55f, 0.58f, 0.66f, 1};
inline constexpr Color kFieldFocusBorder{0.90f, 0.76f, 0.36f, 1};
inline constexpr Color kNoticeBackground{0.12f, 0.13f, 0.18f, 0.97f};
inline constexpr Color kNoticeText{0.95f, 0.93f, 0.88f, 1};

}  // namespace sw::ui_style

namespace sw::advert_style {

inline constexpr Color kVideoTeal{0.07f, 0.20f, 0.24f, 1};
inline constexpr Color kVideoAmber{0.50f, 0.31f, 0.11f, 1};
inline constexpr double kDriftPerSecond =
    0.12;  // bands move down a little over a tenth of the screen a second
inline constexpr Color kBadge{0.90f, 0.76f, 0.36f, 1};
inline constexpr Color kBadgeText{0.08f, 0.07f, 0.05f, 1};
inline constexpr Color kPanel{0.03f, 0.03f, 0.05f, 0.72f};
inline constexpr Color kWhite{0.96f, 0.95f, 0.92f, 1};
inline constexpr Color kSoftWhite{0.85f, 0.84f, 0.80f, 1};
inline constexpr Color kTrack{0.10f, 0.10f, 0.12f, 1};
inline constexpr float kPressedShade = 0.6f;  // the skip button's border while held

// The "video" at HEIGHT (0 top, 1 bottom) at drift PHASE: bands of teal and amber.
Color videoColour(float height, double phase);

}  // namespace sw::advert_style
