// The library that makes the shared precompiled headers compiles this file and nothing else.
