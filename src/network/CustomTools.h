#pragma once
// Rows of small panel elements (stars, workplace icons) built from a template inside an object
// that carries a widget (the row's size) and a grid (the cells). Stateless helpers; the caller
// owns the list, the scene owns the objects.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace forecourt {

class GameObject;

// How SetGrid sizes the row: keep its width and derive the height, or the other way round.
enum class TypeOfResizeWidget { BaseOnWidth = 0, BaseOnHeight = 1 };

using GridElements = std::vector<Ref<GameObject>>;

class CustomTools {
public:
    // Builds `numberOfElements` children named "<template>_1".."_n", each `offset` narrower than
    // its square cell; nothing changes for fewer than one.
    static GridElements SetGrid(GameObject& gridObject, const Template& gridElementPrefab, int numberOfElements,
                                TypeOfResizeWidget resizeWidgetType, int offset);
    static void DesroyGridElements(GridElements& gridElements);
    // The first `lvl` elements show `newSprite`.
    static void ChangeGridElementSprite(const GridElements& gridElements, const std::string& newSprite, int lvl);
    // The first `level` elements shown, the rest hidden, and the row laid out again.
    static void ToggleGridElements(const GridElements& gridElements, int level);
    // The first `level` stars lit, the others put out, without animation.
    static void SetStarsSprite(const GridElements& gridElements, int level);
    static void SetGridElementSprite(const GridElements& gridElements, const std::string& sprite, int index);
};

}  // namespace forecourt
