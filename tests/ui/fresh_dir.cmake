# cmake -DDIR=... -P fresh_dir.cmake: DIR, emptied (made when missing).
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
