// A library that loads like the sound module but has no entry point: what a
// module of another build, or a damaged copy, looks like to the program.
extern "C" __attribute__((visibility("default"))) int kelvaroSomethingElse() {
    return 0;
}
