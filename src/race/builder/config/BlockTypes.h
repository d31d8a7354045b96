#pragma once

namespace rt::VyRace {

enum class BlockType { Body, Wheel, Block, JetEngine, Wing, WaterPropeller, MissileBoom };

/// The palette tab that lists a block.
enum class BlockTab { Body, Wheel, Block, Special, Item, All = 1000 };

/// What a block is good at; a block may carry several.
enum class BlockTag {
    None = 0,
    OffRoadAbility = 1,
    Water = 2,
    Gliding = 4,
    Fly = 8,
    SpeedUp = 16,
    WallPassability = 32,
    SnowPassability = 64,
    Rev = 128,
};

constexpr BlockTag operator|(BlockTag a, BlockTag b) { return BlockTag(int(a) | int(b)); }

struct BlockTagUtil {
    static constexpr bool ContainsAnyTag(BlockTag source, BlockTag tags) { return (int(source) & int(tags)) != 0; }
    static constexpr bool ContainsAllTag(BlockTag source, BlockTag tags) { return (int(source) & int(tags)) == int(tags); }
};

}  // namespace rt::VyRace
