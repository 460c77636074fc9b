import Corvanta

LeaderboardEntry {}
