#include "settlement/normalized_curves.h"

namespace quarn::engine {

namespace {

constexpr CurveRatios kClaySideW = {0, 0.001f, 0.002f, 0.003f, 0.005f,
                                    0.006f, 0.008f, 0.012f, 0.016f, 0.02f};
constexpr CurveRatios kSandSideW = {0, 0.001f, 0.002f, 0.003f, 0.005f,
                                    0.006f, 0.008f, 0.012f, 0.016f, 0.1f};

// Rows: trend, upper, lower.
constexpr std::array<CurveRatios, 3> kClaySideT = {{
    {0, 0.51f, 0.72f, 0.9f, 0.925f, 0.945f, 0.955f, 0.925f, 0.9f, 0.835f},
    {0, 0.74f, 0.92f, 0.97f, 1.01f, 1.02f, 1.02f, 1.0f, 0.96f, 0.92f},
    {0, 0.29f, 0.52f, 0.7f, 0.84f, 0.87f, 0.89f, 0.85f, 0.8f, 0.75f},
}};
constexpr std::array<CurveRatios, 3> kSandSideT = {{
    {0, 0.335f, 0.58f, 0.72f, 0.86f, 0.91f, 0.95f, 0.965f, 0.96f, 0.95f},
    {0, 0.45f, 0.76f, 0.9f, 0.98f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {0, 0.22f, 0.4f, 0.54f, 0.74f, 0.82f, 0.9f, 0.93f, 0.92f, 0.9f},
}};

constexpr CurveRatios kTipW = {0, 0.005f, 0.01f, 0.015f, 0.025f, 0.03f, 0.04f, 0.05f, 0.07f, 0.1f};

constexpr std::array<CurveRatios, 3> kClayTipQ = {{
    {0, 0.395f, 0.56f, 0.7f, 0.865f, 0.9f, 0.95f, 0.97f, 0.98f, 0.991f},
    {0, 0.59f, 0.75f, 0.86f, 0.96f, 0.98f, 0.995f, 0.995f, 0.994f, 0.992f},
    {0, 0.2f, 0.37f, 0.54f, 0.77f, 0.82f, 0.9f, 0.94f, 0.97f, 0.99f},
}};
// The sand tip curve keeps rising past the ultimate capacity.
constexpr std::array<CurveRatios, 3> kSandTipQ = {{
    {0, 0.175f, 0.345f, 0.485f, 0.64f, 0.73f, 0.88f, 1.015f, 1.195f, 1.46f},
    {0, 0.25f, 0.48f, 0.67f, 0.76f, 0.84f, 0.96f, 1.08f, 1.28f, 1.61f},
    {0, 0.1f, 0.21f, 0.3f, 0.52f, 0.62f, 0.8f, 0.95f, 1.11f, 1.32f},
}};

std::optional<CurveRatios> byBound(const std::array<CurveRatios, 3>& rows, Int IBOUND)
{
    if (IBOUND < kBoundTrend || IBOUND > kBoundLower)
        return std::nullopt;
    return rows[static_cast<std::size_t>(IBOUND - 1)];
}

} // namespace

const CurveRatios& sideMovementRatios(bool sand) { return sand ? kSandSideW : kClaySideW; }

std::optional<CurveRatios> sideTransferRatios(bool sand, Int IBOUND)
{
    return byBound(sand ? kSandSideT : kClaySideT, IBOUND);
}

const CurveRatios& tipMovementRatios() { return kTipW; }

std::optional<CurveRatios> tipLoadRatios(bool sand, Int IBOUND)
{
    return byBound(sand ? kSandTipQ : kClayTipQ, IBOUND);
}

} // namespace quarn::engine
