// A library named as libcups is that has none of its functions: found first on
// the library path, it makes opening libcups fail as a broken install would.
extern "C" const int korvellinNotCups = 0;
