// A library for the loader's tests: it exports probe_answer and nothing else.
extern "C" __attribute__((visibility("default"))) int probe_answer(int question) { return question + 42; }
