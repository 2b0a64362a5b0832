#include "VentaroCore/FastSine.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace ventaro::fastSine {

// The angle is reduced by a three-part π/2 and the sine or cosine taken from short polynomials on
// [−π/4, π/4], evaluated in pairs of terms so that fewer steps wait on each other. The loop has no
// branches, so the compiler vectorises it; the AVX2 clone doubles the lanes where the processor
// has them and gives the same results, as it does the same operations without fused multiply-adds.
[[gnu::target_clones("avx2", "default")]] void sines(std::span<const double> angles,
                                                     std::span<double> out) noexcept {
    const std::size_t count = angles.size() < out.size() ? angles.size() : out.size();
    const double* in = angles.data();
    double* result = out.data();
    constexpr double twoOverPi = 6.36619772367581382433e-01;
    constexpr double halfPi1 = 1.57079632673412561417e+00;  // π/2 in three parts of 33 bits
    constexpr double halfPi2 = 6.07710050630396597660e-11;
    constexpr double halfPi3 = 2.02226624871116645580e-21;
    constexpr double roundingShift = 6755399441055744.0;  // 1.5 × 2⁵²: adding it rounds to a whole number
    for (std::size_t i = 0; i < count; ++i) {
        const double x = in[i];
        const double shifted = x * twoOverPi + roundingShift;
        const double q = shifted - roundingShift;
        const std::uint64_t quadrant = std::bit_cast<std::uint64_t>(shifted) & 3;
        const double r = ((x - q * halfPi1) - q * halfPi2) - q * halfPi3;
        const double z = r * r;
        const double z2 = z * z;
        const double z4 = z2 * z2;
        const double sineTail = (-1.66666666666666324348e-01 + z * 8.33333333332248946124e-03) +
                                z2 * (-1.98412698298579493134e-04 + z * 2.75573137070700676789e-06) +
                                z4 * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10);
        const double sine = r + r * z * sineTail;
        const double cosineTail = (4.16666666666666019037e-02 + z * -1.38888888888741095749e-03) +
                                  z2 * (2.48015872894767294178e-05 + z * -2.75573143513906633035e-07) +
                                  z4 * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11);
        const double cosine = 1 - 0.5 * z + z2 * cosineTail;
        // Odd quadrants take the cosine, the upper two flip the sign: chosen on the bits, without a
        // branch that would stop vectorisation.
        const std::uint64_t takeCosine = 0 - (quadrant & 1);
        const std::uint64_t bits = (std::bit_cast<std::uint64_t>(cosine) & takeCosine) |
                                   (std::bit_cast<std::uint64_t>(sine) & ~takeCosine);
        result[i] = std::bit_cast<double>(bits ^ ((quadrant & 2) << 62));
    }
}

}  // namespace ventaro::fastSine
