import QtQuick
import Corvanta

// The template of each kind of ticket.
Item {
    component Kind: Item {
        id: kind
        property string ticket

        Script { type: "ThemedTemplateProvider"; property var themedTemplates: [{ themeId: "Classic", template: kind.ticket }] }
    }

    Kind { id: longTicket; ticket: "LongTicket" }
    Kind { id: cityToCountry; ticket: "CityToCountryTicket" }
    Kind { id: countryToCountry; ticket: "CountryToCountryTicket" }
    Script {
        type: "DestinationCardProvider"
        property var themedTemplates: [{ themeId: "Classic", template: "Ticket" }]
        property var typedProviders: [
            { type: "Long", provider: longTicket },
            { type: "CityToCountry", provider: cityToCountry },
            { type: "CountryToCountry", provider: countryToCountry }
        ]
    }
}
