#!/usr/bin/env python3
"""Answers graph questions with networkx, to check tovo's procedures.

Input lines:  net directed|undirected N   /  arc A B W   /  ask shortest S T  |
              ask flow S T  |  ask tree.  One answer line per question:
a number, or "none" when there is no path or no spanning tree.
"""
import sys

import networkx as nx

# The tests run this from the source tree: leave no compiled module there.
sys.dont_write_bytecode = True
from oracle_questions import questions  # noqa: E402


def answer(graph, question):
    what = question[0]
    if what == "shortest":
        try:
            return repr(nx.dijkstra_path_length(graph, int(question[1]), int(question[2])))
        except nx.NetworkXNoPath:
            return "none"
    if what == "flow":
        return repr(float(nx.maximum_flow_value(graph, int(question[1]), int(question[2]))))
    if what == "tree":
        if not nx.is_connected(graph):
            return "none"
        return repr(float(nx.minimum_spanning_tree(graph).size(weight="weight")))
    raise ValueError(what)


def main(path):
    for graph, question in questions(path):
        print(answer(graph, question))


if __name__ == "__main__":
    main(sys.argv[1])
