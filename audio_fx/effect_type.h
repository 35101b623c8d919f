#pragma once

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
