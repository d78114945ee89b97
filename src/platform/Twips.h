#pragma once

// Sizes in twips: 1440 per inch, 20 per point; on screen 15 twips make one pixel at 96 dpi.
namespace Twips {

constexpr int PerPixel = 15;
constexpr int PerPunt = 20;
constexpr int PerInch = 1440;

constexpr int NaarPixels(int twips) { return (twips + (twips >= 0 ? PerPixel / 2 : -PerPixel / 2)) / PerPixel; }
constexpr int VanPixels(int pixels) { return pixels * PerPixel; }
constexpr double NaarPunten(double twips) { return twips / PerPunt; }
constexpr double VanPunten(double punten) { return punten * PerPunt; }

}  // namespace Twips
