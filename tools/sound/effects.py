"""Every sound effect, by its id without "SFX_"."""

from synth import bass, bell, flute, harp, horn, knock, marimba, mix, phrase, swish

# Heard all the time, so kept well below the rest.
QUIET = {'Hover', 'CardHover', 'CardPointerRouteHover', 'ScrollTick', 'MainMenuAmbience', 'OtherPlayersTurn', 'CardShuffleLoop'}


def then(first, delay, second, level=1):
    return mix((0, first, 1), (delay, second, level))


def riffle(count, step, loop=None):
    return mix(*((i * step, swish(.06, 2600, i), .6 + .4 * (i % 2)) for i in range(count)), loop=loop)


def chuffs(count):
    return mix(*((i * .15, swish(.16, 700, i), 1 if i % 2 == 0 else .6) for i in range(count)))


def whistle(seconds, degrees=(4, 7, 9)):
    return mix(*((0, flute(degree, seconds), 1) for degree in degrees), (0, swish(seconds), .3))


def fanfare(degrees, step=.14):
    return then(phrase(horn, degrees[:-1], step, step * 1.2), step * (len(degrees) - 1),
                mix((0, horn(degrees[-1], .7), 1), (0, bell(degrees[-1] + 7, 1), .4), (0, bass(-7, .9), .6)))


def claims():
    """The longer the route, the longer the tune. A ferry adds its horn, a tunnel its echo."""
    for size, degrees in (('Short', (0, 4)), ('Medium', (0, 2, 4, 7)), ('Long', (0, 2, 4, 7, 9, 11))):
        tune = phrase(marimba, degrees, .1)
        yield f'ClaimRoute{size}', then(tune, 0, chuffs(len(degrees)), .5)
        yield f'Claim{size}RouteFerry', mix((0, tune, 1), (0, horn(-7, .9), .5), (0, swish(1.1, 500), .6))
        yield f'Claim{size}RouteTunnel', mix((0, tune, 1), (.22, tune, .4), (.44, tune, .15), (0, bass(-7, 1), .6))


def ambience(seconds=12):
    wind = ((start, swish(6, 260, start), 1) for start in range(0, seconds, 2))
    birds = ((start, phrase(flute, song, .09, .1), .12) for start, song in ((2, (18, 21, 19)), (7.5, (21, 21, 23, 18))))
    return mix(*wind, *birds, loop=seconds)


def hub():
    """The hub's own: the same instruments, kept short, since they answer every press."""
    yield from {
        'Hub_Button_Positive': phrase(marimba, (4, 7), .05, .25),
        'Hub_Button_Negative': phrase(marimba, (4, 0), .06, .25),
        'Hub_Button_Invalid': phrase(knock, (-2, -3), .08, .08),
        'Hub_Carousel_Move': then(swish(.08, 2200), .03, marimba(9, .12), .6),
        'Hub_NewMessage_Chime': phrase(bell, (7, 11, 14), .09, .7),
        'Hub_Toggle_On': then(knock(2, .05), .03, marimba(7, .15), .6),
        'Hub_Toggle_Off': then(knock(0, .05), .03, marimba(2, .15), .6),
    }.items()


def effects():
    yield from claims()
    for step in range(1, 6):
        yield f'DeterminePlayerOrder_{step}', then(riffle(4, .035), .12, marimba((0, 1, 2, 4, 7)[step - 1], .5))
    for count in range(1, 6):
        yield f'Locomotive_{count}', whistle(.25 + .08 * count, (3 + count, 5 + count))
    for tier in range(1, 4):
        yield f'CountryTicketCompletion{tier}', phrase(bell, (4, 7, 9, 11)[:tier + 1], .11, .8)

    yield from {
        # Menus.
        'Hover': marimba(11, .06),
        'ScrollTick': knock(11, .04),
        'PrimaryButtonPress': then(knock(0, .06), 0, phrase(marimba, (4, 7), .05, .25)),
        'Close': phrase(marimba, (4, 0), .06, .25),
        'PopUpOpen': then(swish(.14), .04, marimba(7, .3)),
        'Error': phrase(marimba, (-2, -3), .12, .3),
        'Invitation': phrase(bell, (9, 7, 11), .13, .8),
        'LobbyPlayerJoined': phrase(harp, (0, 4, 7), .08),
        'LobbyPlayerReady': phrase(bell, (7, 11), .09),
        'MainMenuAmbience': ambience(),
        # Cards and tickets.
        'CardDrawn': then(swish(.16), .1, knock(2, .06), .5),
        'CardFlip': then(swish(.07, 3200), .06, swish(.1, 1800, 1)),
        'CardHover': swish(.06, 2800),
        'CardPointerRouteHover': marimba(9, .1),
        'CardShuffle': riffle(16, .045),
        'CardShuffleIntro': then(swish(.2), .15, riffle(4, .07)),
        'CardShuffleLoop': riffle(16, .05, loop=.8),
        'CardShuffleOutro': then(riffle(3, .07), .24, phrase(knock, (-3, -3), .1, .07)),
        'TrainCardFan': riffle(6, .035),
        'TrainCardInHandSelected': then(swish(.07), .02, marimba(7, .2)),
        'TrainCardInHandUnselected': then(swish(.07), .02, marimba(4, .2)),
        'TicketPanelOpen': then(swish(.25, 1400), .16, marimba(4, .2), .5),
        'TicketPanelClose': then(swish(.22, 1100), .16, knock(-3, .08), .6),
        'PostcardStamp': mix((0, knock(-10, .15), 1), (0, swish(.06, 900), .8), (.1, bell(11, .7), .3)),
        'PostcardTrain': then(chuffs(8), .35, whistle(.5), .25),
        # The board.
        'CarriageDiscard': phrase(knock, (4, 1, 2, -1), .07, .08),
        'TrainTravel': chuffs(10),
        'StationPlacement': then(knock(-7, .12), .1, phrase(bell, (7, 7), .16, .9), .7),
        'MountainRouteClaim': phrase(horn, (-3, 0, 2, 4), .17, .35),
        'MurrowgateLindrowClaim': then(chuffs(8), .3, fanfare((0, 4, 7, 9, 11)), .6),
        'ClaimSouvenir': phrase(bell, (11, 14), .07),
        'PlaceSouvenir': then(knock(0, .08), .02, bell(11, .4), .4),
        'Mandala': phrase(harp, (0, 2, 4, 5, 7, 9, 11, 12, 14), .07, .9),
        'TunnelDrawCards': then(swish(.9, 160), 0, phrase(bass, (-7, -6, -5), .22, .5), .5),
        'TunnelClaimAffordable': phrase(marimba, (2, 1, 4), .13),
        'TunnelClaimSuccess': phrase(bell, (4, 7, 11), .09, .8),
        'TunnelClaimFailure': phrase(horn, (-2, -3, -5), .2, .3),
        # The course of a game.
        'GameStart': then(whistle(.22), .3, whistle(.7)),
        'GameBegin': fanfare((0, 2, 4, 7)),
        'YourTurn': phrase(bell, (4, 7), .14, .9),
        'OtherPlayersTurn': marimba(0, .3),
        'LastTurn': phrase(bell, (7, 4, 7, 4), .2, .9),
        'AlertTimeRunningOut': phrase(knock, (7, 4, 7, 4), .25, .09),
        'AlertReserveTimeRunningOut': phrase(marimba, (11, 10, 11, 10, 11, 10), .15, .2),
        'GameOver': fanfare((7, 5, 4, 1, 0), .22),
        # The scores.
        'EndGameTicketComplete': phrase(bell, (7, 9), .08),
        'EndGameTicketUncomplete': phrase(marimba, (1, -2), .13, .4),
        'EndGameReshufflePlayerOrder': then(swish(.3, 1200), .05, phrase(marimba, (2, 4), .09, .3), .6),
        'EndGameLongestRouteReveal': phrase(harp, (0, 1, 2, 4, 5, 7), .09),
        'EndGameLongestRoute': fanfare((0, 4, 4, 7)),
        'EndGameExplorerBonus': fanfare((2, 4, 5, 7)),
        'GlobetrotterBonus': fanfare((4, 2, 4, 9)),
        'EndGameSouvenirs': phrase(bell, (9, 11, 14), .08),
        'SouvenirEndGameBanner': then(swish(.35, 1200), .15, phrase(harp, (4, 7, 11), .07)),
        'Fireworks': mix(*((start + delay, sound, level) for start in (0, .45, .75)
                           for delay, sound, level in ((0, knock(-14, .2), 1), (0, swish(.5, 900), .7), (.15, riffle(7, .055), .3)))),
        'LeaderboardWinner': fanfare((0, 2, 4, 7, 4, 7)),
        'LeaderboardLoser': phrase(harp, (4, 2, 1, 0), .2, .9),
    }.items()
