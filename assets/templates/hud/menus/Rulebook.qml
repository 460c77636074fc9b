import QtQuick
import Corvanta

Item {
    anchors.fill: parent

    BindingManager { absent: ["BackButton"] }
    Script { type: "RulebookView" }
    Scrim {
        visible: false

        BindSceneObject { name: "Panel" }
        Dialog {
            width: 1600
            height: parent.height - 2 * Theme.padding
            term: "Rulebook/Title"

            PauseCloseButton {}
            // The boards with variants, whose tabs name every map that they cover, take the first row.
            Column {
                id: tabs
                anchors.horizontalCenter: parent.horizontalCenter
                y: 134
                spacing: 12

                BindSceneObject { name: "TabsParent" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    RuleTab { page: "Kettrim" }
                    RuleTab { page: "Kettrim_Ostrivel"; term: "Rulebook/Kettrim_Ostrivel_Tab" }
                    RuleTab { page: "Brennor_Pelgarin"; term: "Rulebook/Brennor_Pelgarin_Tab" }
                    RuleTab { page: "Brennor" }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    RuleTab { page: "Yarrowin" }
                    RuleTab { page: "Dunmarrow" }
                    RuleTab { page: "Eskervale" }
                    RuleTab { page: "Rookhallow" }
                    RuleTab { page: "Grisvald" }
                }
            }
            Item {
                anchors { fill: parent; margins: Theme.padding; topMargin: tabs.y + tabs.height + 24 }

                RulePage {
                    map: "Kettrim"
                    sections: [
                        RuleSection { topic: "Start"; pictures: ["Classic_CardBack", "Ticket_Back"] },
                        RuleSection { topic: "DrawCards"; pictures: ["Classic_M_Card_Blue", "Classic_M_Card_Rainbow", "Classic_M_Card_Yellow"] },
                        RuleSection { topic: "Claim"; pictures: ["Classic_M_Card_Red", "Classic_M_Card_Red", "Classic_M_Card_Red"]; BindSceneObject { name: "DoubleRoutesKettrim" } },
                        RuleSection { topic: "Scores"; pictures: ["Misc_BaseCarriageA_2x"] },
                        RuleSection { topic: "Tickets"; pictures: ["Ticket_Back"] },
                        RuleSection { topic: "End"; pictures: ["Icon_Trophy"] },
                        RuleSection { topic: "Longest"; pictures: ["Bonus_LongestRoute"] },
                        RuleSection { topic: "Differences"; pictures: ["MapIcon_Brennor", "MapIcon_Yarrowin", "MapIcon_Rookhallow"]; BindSceneObject { name: "DiffRules" } }
                    ]
                }
                // A variant's section carries the variant's id followed by "Rules": the book opens there for it.
                RulePage {
                    map: "Kettrim_Ostrivel"
                    titleTerm: "Rulebook/Kettrim_Ostrivel_Title"
                    picture: "MapSelect_Kettrim_2x"
                    sections: [
                        RuleSection { topic: "Ostrivel"; pictures: ["Expansion_Ostrivel"] },
                        RuleSection { topic: "Tormuns"; map: "Kettrim_Tormuns"; pictures: ["Expansion_Tormuns"]; BindSceneObject { name: "Kettrim_TormunsRules" } },
                        RuleSection { topic: "KettrimUlbrand"; map: "Kettrim_Ulbrand"; pictures: ["Expansion_Ulbrand"]; BindSceneObject { name: "Kettrim_UlbrandRules" } },
                        RuleSection { topic: "Globetrotter"; pictures: ["Bonus_Globetrotter"] },
                        RuleSection { topic: "Longest"; pictures: ["Bonus_LongestRoute"] }
                    ]
                }
                RulePage {
                    map: "Brennor_Pelgarin"
                    titleTerm: "Rulebook/Brennor_Pelgarin_Title"
                    picture: "MapSelect_Brennor_2x"
                    sections: [
                        RuleSection { topic: "Pelgarin"; pictures: ["Expansion_Pelgarin"] },
                        RuleSection { topic: "Tormuns"; map: "Brennor_Tormuns"; pictures: ["Expansion_Tormuns"]; BindSceneObject { name: "Brennor_TormunsRules" } },
                        RuleSection { topic: "BrennorUlbrand"; map: "Brennor_Ulbrand"; pictures: ["Expansion_Ulbrand"]; BindSceneObject { name: "Brennor_UlbrandRules" } },
                        RuleSection { topic: "Tunnels"; pictures: ["Classic_CardBack", "Classic_CardBack", "Classic_CardBack"] },
                        RuleSection { topic: "Ferries"; pictures: ["Classic_M_Card_Rainbow", "Classic_M_Card_Green", "Classic_M_Card_Green"] },
                        RuleSection { topic: "Stations"; isLayered: true; pictures: ["Token_Station_Rim", "Token_Station_Colour", "Token_Station_Base"] },
                        RuleSection { topic: "Longest"; pictures: ["Bonus_LongestRoute"] }
                    ]
                }
                RulePage {
                    map: "Brennor"
                    sections: [
                        RuleSection { topic: "StartLong"; pictures: ["Ticket_Back_Long"]; BindSceneObject { name: "DoubleRoutesBrennor" } },
                        RuleSection { topic: "Tunnels"; pictures: ["Classic_CardBack", "Classic_CardBack", "Classic_CardBack"] },
                        RuleSection { topic: "Ferries"; pictures: ["Classic_M_Card_Rainbow", "Classic_M_Card_Green", "Classic_M_Card_Green"] },
                        RuleSection { topic: "Stations"; isLayered: true; pictures: ["Token_Station_Rim", "Token_Station_Colour", "Token_Station_Base"] },
                        RuleSection { topic: "Longest"; pictures: ["Bonus_LongestRoute"] }
                    ]
                }
                RulePage {
                    map: "Yarrowin"
                    sections: [
                        RuleSection { topic: "StartBurn"; pictures: ["Classic_CardBack", "Ticket_Back"]; BindSceneObject { name: "DoubleRoutesYarrowin" } },
                        RuleSection { topic: "YarrowinLocomotives"; pictures: ["Classic_M_Card_Rainbow", "Classic_M_Card_Rainbow"] },
                        RuleSection { topic: "YarrowinFerries"; pictures: ["Classic_M_Card_Pink", "Classic_M_Card_Black", "Classic_M_Card_Orange"] },
                        RuleSection { topic: "Combine"; pictures: ["Classic_M_Card_White", "Classic_M_Card_Blue", "Classic_M_Card_Red"] },
                        RuleSection { topic: "Tunnels"; pictures: ["Classic_CardBack", "Classic_CardBack", "Classic_CardBack"] },
                        RuleSection { topic: "Globetrotter"; pictures: ["Bonus_Globetrotter"] }
                    ]
                }
                RulePage {
                    map: "Dunmarrow"
                    sections: [
                        RuleSection { topic: "StartBurn"; pictures: ["Classic_CardBack", "Ticket_Back"]; BindSceneObject { name: "DoubleRoutesDunmarrow" } },
                        RuleSection { topic: "Mandala"; pictures: ["Bonus_Mandala"] },
                        RuleSection { topic: "Ferries"; pictures: ["Classic_M_Card_Rainbow", "Classic_M_Card_Green", "Classic_M_Card_Green"] },
                        RuleSection { topic: "Longest"; pictures: ["Bonus_LongestRoute"] }
                    ]
                }
                RulePage {
                    map: "Eskervale"
                    sections: [
                        RuleSection { topic: "StartLong"; pictures: ["Ticket_Back_Long"]; BindSceneObject { name: "DoubleRoutesEskervale" } },
                        RuleSection { topic: "Mountains"; pictures: ["Misc_BaseCarriageB_2x"] },
                        RuleSection { topic: "Ferries"; pictures: ["Classic_M_Card_Rainbow", "Classic_M_Card_Green", "Classic_M_Card_Green"] },
                        RuleSection { topic: "Explorer"; pictures: ["Bonus_Explorer"] }
                    ]
                }
                RulePage {
                    map: "Rookhallow"
                    sections: [
                        RuleSection { topic: "StartPlain"; pictures: ["Classic_CardBack", "Ticket_Back"]; BindSceneObject { name: "DoubleRoutesRookhallow" } },
                        RuleSection { topic: "Souvenirs"; pictures: ["Souvenir_Blue", "Souvenir_Yellow", "Souvenir_Pink"] },
                        RuleSection { topic: "SouvenirScores"; pictures: ["Souvenir_Red", "Souvenir_Green", "Souvenir_Purple"] },
                        RuleSection { topic: "Ferries"; pictures: ["Classic_M_Card_Rainbow", "Classic_M_Card_Green", "Classic_M_Card_Green"] }
                    ]
                }
                RulePage {
                    map: "Grisvald"
                    sections: [
                        RuleSection { topic: "StartPlain"; pictures: ["Classic_CardBack", "Ticket_Back"]; BindSceneObject { name: "DoubleRoutesGrisvald" } },
                        RuleSection { topic: "Countries"; pictures: ["Icon_Globe"] },
                        RuleSection { topic: "GrisvaldLocomotives"; pictures: ["Classic_M_Card_Rainbow", "Classic_M_Card_Rainbow"] },
                        RuleSection { topic: "Tunnels"; pictures: ["Classic_CardBack", "Classic_CardBack", "Classic_CardBack"] },
                        RuleSection { topic: "Longest"; pictures: ["Bonus_LongestRoute"] }
                    ]
                }
            }
        }
    }
}
