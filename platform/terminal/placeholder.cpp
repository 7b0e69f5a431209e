namespace quorbit {}
