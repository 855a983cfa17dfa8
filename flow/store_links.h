#pragma once
// The store-page addresses that the menus open: the one place where they are configured (change
// them here for a release). The engine's link opener refuses anything that is not a plain http or
// https address.
#include <string_view>

namespace sw::store_links {

// The host of every address below: the only host the game opens links to.
inline constexpr std::string_view kStoreHost = "stairwell.example";

// The options window's store button (OPtion_Sccc.is_Re_V).
inline constexpr std::string_view kOptionsPage = "https://stairwell.example/store";
// The store button beside the back-key options window (Esc_Bt_Down_Sc.is_Rw_Page).
inline constexpr std::string_view kBackKeyPage = "https://stairwell.example/store/review";
// The title scene's two store buttons (Op_ANim_Sc.is_Bang_01 and is_Bang_02).
inline constexpr std::string_view kTitlePageFirst = "https://stairwell.example/store/games";
inline constexpr std::string_view kTitlePageSecond = "https://stairwell.example/store/sequel";

}  // namespace sw::store_links
