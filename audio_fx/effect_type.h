#pragma once

#include <array>
#include <cstdint>

// The kinds of pooled visual effect.
enum class EffectType : int32_t {
    Explode,
    ExplodeFirework,
    StarPopUp,
    Smoke,
    TNT,
    WhiteSmoke,
    FireworkDestroy,
    StarBoxIcon,
    EffectMesh,
    EffectSmokeDisappear,
    dirtEffect,
    Coin,
    Coin2,
    Explode2,
    WhiteSmokeAppear,
    LightingAppear,
};

inline constexpr int EFFECT_TYPE_COUNT = 16;

// Instances of each kind made up front, in value order; a kind that runs out grows its pool.
inline constexpr std::array<int, EFFECT_TYPE_COUNT> EFFECT_POOL_SIZES = {5, 5, 5,  5, 4, 10, 3, 2,
                                                                         4, 4, 25, 4, 4, 4,  4, 4};

constexpr int PoolSize(EffectType type) {
    return EFFECT_POOL_SIZES[static_cast<size_t>(type)];
}
