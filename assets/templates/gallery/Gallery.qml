import QtQuick
import Corvanta

// Every control of the kit in every state, and one of each to try out.
Item {
    Art { anchors.fill: parent; sprite: "Backdrop_Viaduct"; fit: Art.Cover }

    Item {
        anchors.centerIn: parent
        width: 1920
        height: 1080

        Title { x: 64; y: 8; text: "Corvanta"; color: Theme.paper; font.pixelSize: Theme.displaySize }
        Label { x: 540; y: 78; term: "Gallery/Subtitle"; color: Theme.paper; font.pixelSize: 28 }
        Row {
            anchors { right: parent.right; rightMargin: 64 }
            y: 48
            spacing: Theme.gap

            Repeater {
                model: [Theme.ink, Theme.paper, Theme.sand, Theme.sea, Theme.coral, Theme.brass, Theme.mist]
                Rectangle { width: 56; height: 56; radius: 28; color: modelData; border { width: 3; color: Theme.paper } }
            }
        }

        Panel {
            x: 64; y: 152; width: 1040; height: 720
            // These only show their states; none of them takes input.
            enabled: false

            Column {
                x: Theme.padding; y: 24
                spacing: 20

                Row {
                    spacing: 24
                    Repeater {
                        model: ["At rest", "Hovered", "Pressed", "Selected", "Disabled"]
                        Caption { width: 176; text: modelData; color: Theme.slate; font.pixelSize: Theme.smallSize }
                    }
                }
                GalleryStates { sample: PrimaryButton { text: "Play" } }
                GalleryStates { sample: Button { text: "Back"; icon: "Left" } }
                GalleryStates { sample: Toggle { text: "Music"; checked: true } }
                GalleryStates { sample: CheckBox { text: "Ferries"; checked: hovered || showsFocus } }
                GalleryStates { sample: Slider { value: 0.6 } }
                GalleryStates { sample: Tab { text: "Friends"; checked: showsFocus } }
                GalleryStates { sample: TextField { text: pressed ? "Odile" : ""; placeholder: "Name"; editing: pressed; height: 56 } }
                GalleryStates { sample: Dropdown { options: ["Expert"]; height: 56 } }
            }
        }

        Panel {
            x: 1128; y: 152; width: 728; height: 456

            Heading { x: Theme.padding; y: 20; text: "Try them out" }
            Column {
                x: Theme.padding; y: 80; width: 320
                spacing: 14

                TextField { objectName: "Name"; width: parent.width; placeholder: "Your name"; characterLimit: 20 }
                Dropdown { objectName: "Skill"; width: parent.width; options: ["Easy", "Medium", "Expert"] }
                Slider { id: volume; objectName: "Volume"; width: parent.width; to: 100; step: 1; value: 40 }
                Toggle { id: busy; objectName: "Busy"; width: parent.width; text: "Turn the wheel" }
                Row {
                    spacing: 8
                    Tab { objectName: "Local"; width: 156; text: "Local"; checked: true }
                    Tab { objectName: "Online"; width: 156; text: "Online" }
                }
            }
            ScrollList {
                x: 376; y: 70; width: 336; height: 362
                content: Column {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: ["Yarde", "Corran", "Selwick", "Marrick", "Dellow", "Kesk", "Tarn", "Caldrey", "Ravel"]
                        HitArea {
                            objectName: modelData
                            width: parent.width; height: 64

                            Box { anchors.fill: parent; color: Qt.tint(Theme.sand, Qt.alpha(Theme.brass, parent.lit ? 0.3 : 0)) }
                            Icon { x: 16; y: 16; icon: "Pin"; tint: Theme.sea }
                            Label { x: 60; height: parent.height; text: modelData }
                            Badge { x: parent.width - width - 12; y: 12; text: 4 + index * 2 }
                        }
                    }
                }
            }
        }

        Panel {
            x: 1128; y: 632; width: 728; height: 240
            dark: true

            Flow {
                x: Theme.padding; y: 28; width: parent.width - 2 * x + 18
                spacing: 18
                Repeater {
                    model: ["Menu", "Close", "Back", "Plus", "Minus", "Check", "Settings", "Person", "People", "Chat", "Info",
                            "Help", "Warning", "Search", "Edit", "Trash", "Refresh", "Lock", "Star", "Trophy", "Clock", "Globe",
                            "Sound", "Music", "Phone", "Gamepad", "Copy", "Mail"]
                    Icon { width: 30; icon: modelData; tint: Theme.mist }
                }
            }
            Spinner { x: Theme.padding; y: 144; running: busy.checked }
            Heading { x: 120; y: 132; text: "Volume " + volume.value; color: Theme.brass }
            ProgressBar { x: 120; y: 188; width: 300; fill: volume.fraction }
            IconButton { objectName: "Settings"; x: 544; y: 144; icon: "Settings"; color: Theme.sea }
            IconButton { objectName: "Chat"; x: 632; y: 144; icon: "Chat"; color: Theme.paper }
        }

        MenuButton { id: open; objectName: "OpenDialog"; x: 64; y: 892; text: "Open a dialog"; primary: true }
    }

    Scrim {
        id: popup
        visible: false

        Dialog {
            title: "All aboard?"
            content: [
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: "A dialog asks one thing and has one main answer. Nothing behind it can be pressed while it is open."
                },
                Row {
                    anchors.right: parent.right
                    spacing: 24
                    Button { id: later; objectName: "Later"; text: "Not yet" }
                    PrimaryButton { id: accept; objectName: "Accept"; text: "Depart"; icon: "Check" }
                }
            ]
        }
    }

    Script {
        type: "GalleryPopup"
        property Item popup: popup
        property Item opener: open
        property list<Item> closers: [accept, later]
    }
}
