import QtQuick
import Corvanta

// A sprite that code can change. `Art` has the same properties, for one that it cannot:
// sprite, tint, fit (Art.Contain, Cover, Stretch, Tile), fill, fillDirection and tileOffset.
Art {
    Script { type: "Image" }
}
