#pragma once
// Where the embedded pictures and icons live in the Qt resource system.

namespace ohmira::resources {

inline constexpr char kSeriesPicture[] = ":/pictures/series.png";
inline constexpr char kParallelPicture[] = ":/pictures/parallel.png";
inline constexpr char kRegulatorPicture[] = ":/pictures/regulator.png";
// JPEG: decode with platform/JpegImage.h.
inline constexpr char kBackdropLogo[] = ":/pictures/logo-backdrop.jpg";
inline constexpr char kAboutLogo[] = ":/pictures/logo-about.jpg";

inline constexpr char kLeafIcon16[] = ":/icons/leaf-16.png";
inline constexpr char kLeafIcon32[] = ":/icons/leaf-32.png";
inline constexpr char kLeafIcon48[] = ":/icons/leaf-48.png";
inline constexpr char kLeafIcon64[] = ":/icons/leaf-64.png";
inline constexpr char kLeafIcon128[] = ":/icons/leaf-128.png";
inline constexpr char kMainIcon[] = ":/icons/mainicon.png";

}  // namespace ohmira::resources
