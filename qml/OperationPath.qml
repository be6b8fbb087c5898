import QtQuick 2.15

// The curved path of the operation carousel over 1280 × 626 pixels. Cards are
// flat and large in the middle, turned away and small at the sides. `percents`
// places the five inner points along the path; the two-card carousel uses other
// values so that both cards stay in view.
Path {
    id: root

    property var percents: [0.1, 0.44, 0.5, 0.56, 0.9]
    readonly property real w: 1280
    readonly property real h: 626

    startX: 0
    startY: h / 2

    PathAttribute { name: "rotateY"; value: 90 }
    PathAttribute { name: "iconScale"; value: 0.65 }
    PathAttribute { name: "iconZ"; value: 1 }

    PathLine { x: 180; y: root.h / 2 }
    PathPercent { value: root.percents[0] }
    PathAttribute { name: "rotateY"; value: 60 }
    PathAttribute { name: "iconScale"; value: 0.65 }
    PathAttribute { name: "iconZ"; value: 10 }

    PathLine { x: root.w / 2 - 250; y: root.h / 2 }
    PathPercent { value: root.percents[1] }
    PathAttribute { name: "rotateY"; value: 60 }
    PathAttribute { name: "iconScale"; value: 0.65 }
    PathAttribute { name: "iconZ"; value: 50 }

    PathQuad { x: root.w / 2; y: root.h / 2; controlX: root.w / 2; controlY: root.h / 2 }
    PathPercent { value: root.percents[2] }
    PathAttribute { name: "rotateY"; value: 0 }
    PathAttribute { name: "iconScale"; value: 1.0 }
    PathAttribute { name: "iconZ"; value: 100 }

    PathQuad { x: root.w / 2 + 250; y: root.h / 2; controlX: root.w / 2; controlY: root.h / 2 }
    PathPercent { value: root.percents[3] }
    PathAttribute { name: "rotateY"; value: -60 }
    PathAttribute { name: "iconScale"; value: 0.65 }
    PathAttribute { name: "iconZ"; value: 10 }

    PathLine { x: root.w - 180; y: root.h / 2 }
    PathPercent { value: root.percents[4] }
    PathAttribute { name: "rotateY"; value: -60 }
    PathAttribute { name: "iconScale"; value: 0.65 }
    PathAttribute { name: "iconZ"; value: 1 }

    PathLine { x: root.w; y: root.h / 2 }
    PathPercent { value: 1.0 }
    PathAttribute { name: "rotateY"; value: -90 }
    PathAttribute { name: "iconScale"; value: 0.65 }
    PathAttribute { name: "iconZ"; value: 1 }
}
