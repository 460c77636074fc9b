import QtQuick
import Corvanta

SceneCanvas {
    id: scene

    component Splash: Rectangle {
        id: splash
        property string clipName
        property Item logo

        anchors.fill: parent
        visible: false

        Script {
            type: "Animator"
            property var clips: [{ name: splash.clipName, length: 1.6, tracks: [
                { target: splash.logo, property: "opacity", keys: [[0, 0], [0.3, 1], [1.35, 1], [1.6, 0]] },
                { target: splash.logo, property: "scale", keys: [[0, 0.96], [1.6, 1]] }] }]
        }
    }

    component Credit: Column {
        property alias role: roleLabel.term
        property alias name: nameLabel.term
        property alias sprite: mark.sprite

        spacing: Theme.gap

        Label { id: roleLabel; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.slate; font.pixelSize: 28 }
        Art { id: mark; anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200 }
        Title { id: nameLabel; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.ink; font.pixelSize: 64 }
    }

    Script { type: "StartupManager"; property Item splashScreen: scene }
    Script { type: "VLWSplashScreenUI"; property Item vlwLogo: maker; property Item drenwickJqhLogo: publishers }

    Rectangle { anchors.fill: parent; color: Theme.ink }

    Splash {
        id: maker
        color: Theme.ink
        clipName: "VLWLogoSplashScreen"
        logo: makerLogo

        Column {
            id: makerLogo
            anchors.centerIn: parent
            spacing: Theme.gap

            Art { anchors.horizontalCenter: parent.horizontalCenter; width: 260; height: 260; sprite: "Logo_Velloway" }
            Title { anchors.horizontalCenter: parent.horizontalCenter; term: "Startup/Maker"; color: Theme.paper; font.pixelSize: 120 }
            Label { anchors.horizontalCenter: parent.horizontalCenter; term: "Startup/MakerLine"; color: Theme.mist; font.pixelSize: 32 }
        }
    }

    Splash {
        id: publishers
        color: Theme.paper
        clipName: "Drenwick_Halvenmoor_Splashscreen"
        logo: credits

        Row {
            id: credits
            anchors.centerIn: parent
            spacing: 240

            Credit { role: "Startup/PublishedBy"; name: "Startup/Publisher"; sprite: "Logo_Drenwick" }
            Credit { role: "Startup/InAssociationWith"; name: "Startup/BrandOwner"; sprite: "Logo_Halvenmoor" }
        }
    }
}
