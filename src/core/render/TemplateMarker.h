#pragma once

namespace album {

// Value of section "l_x_w_j_s_y", key "l_x_w_j_s_y" in every parameter text
// of our own templates. The program, the content build and the tools all
// write and check this one value.
inline constexpr char kTemplateMarker[] = "velquor-album-template-1";
inline constexpr char kTemplateMarkerSection[] = "l_x_w_j_s_y";
inline constexpr char kTemplateMarkerKey[] = "l_x_w_j_s_y";
// The movie variable that holds the same value in every template movie.
inline constexpr char kTemplateMarkerVariable[] = "l_x_z_f_c";

}  // namespace album
