#include "weight/polygon_pieces.h"

// Stand-in until the piece tables are built: writes nothing and answers as
// when there is nothing to do.

int write_polygon_pieces(int, std::vector<PolygonPiece>&, LoadHalf, std::FILE*) { return 0; }
