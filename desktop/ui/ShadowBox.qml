import QtQuick

// Drop shadow behind a box of the same geometry, drawn from a pre-blurred image whose
// corners are kept and whose middle is stretched (the software renderer has no effects).
BorderImage {
    id: shadow
    // Geometry of the box that casts the shadow, in the parent's coordinates.
    property rect box: Qt.rect(0, 0, 0, 0)
    property int corner_radius: 0
    property int blur: 6
    // Opacity of the black shadow, 0 to 255.
    property int alpha: 64

    readonly property int margin: blur
    readonly property int edge: blur + corner_radius + blur
    x: box.x - margin
    y: box.y - margin
    width: box.width + 2 * margin
    height: box.height + 2 * margin
    border { left: edge; right: edge; top: edge; bottom: edge }
    horizontalTileMode: BorderImage.Stretch
    verticalTileMode: BorderImage.Stretch
    source: "image://shadow/" + corner_radius + "/" + blur + "/" + alpha
}
