#!/usr/bin/env python3
"""Answers graph questions with networkx, to check tovo's procedures.

Input lines:  net directed|undirected N   /  arc A B W   /  ask shortest S T  |
              ask flow S T  |  ask tree.  One answer line per question:
a number, or "none" when there is no path or no spanning tree.
"""
import sys

import networkx as nx


def main(path):
    graph = None
    with open(path, encoding="ascii") as lines:
        for line in lines:
            words = line.split()
            if not words:
                continue
            if words[0] == "net":
                graph = nx.DiGraph() if words[1] == "directed" else nx.Graph()
                graph.add_nodes_from(range(1, int(words[2]) + 1))
            elif words[0] == "arc":
                graph.add_edge(int(words[1]), int(words[2]), weight=float(words[3]),
                               capacity=float(words[3]))
            elif words[1] == "shortest":
                try:
                    print(repr(nx.dijkstra_path_length(graph, int(words[2]), int(words[3]))))
                except nx.NetworkXNoPath:
                    print("none")
            elif words[1] == "flow":
                print(repr(float(nx.maximum_flow_value(graph, int(words[2]), int(words[3])))))
            elif words[1] == "tree":
                if nx.is_connected(graph):
                    tree = nx.minimum_spanning_tree(graph)
                    print(repr(float(tree.size(weight="weight"))))
                else:
                    print("none")


if __name__ == "__main__":
    main(sys.argv[1])
