import Corvanta

LeaderboardEntry { own: true }
