// How a discriminant analysis classified the objects of a sample, each by
// functions it did not shape itself.
#pragma once

#include <Eigen/Dense>
#include <vector>

namespace tellix {

struct Classification {
  std::vector<int> predicted;  // per object, a group index
  Eigen::MatrixXd posteriors;  // objects x G
  Eigen::MatrixXi confusion;   // G x G; row the true group, column the predicted
  double accuracy = 0;         // share of objects predicted right

  // An empty classification of `objects` objects into `groups` groups.
  static Classification Empty(Eigen::Index objects, int groups) {
    Classification c;
    c.predicted.assign(static_cast<std::size_t>(objects), 0);
    c.posteriors = Eigen::MatrixXd::Zero(objects, groups);
    c.confusion = Eigen::MatrixXi::Zero(groups, groups);
    return c;
  }
  // Records object `i` of group `own` with its posteriors.
  void Record(Eigen::Index i, int own, const Eigen::VectorXd& p) {
    posteriors.row(i) = p.transpose();
    Eigen::Index best;
    p.maxCoeff(&best);
    predicted[static_cast<std::size_t>(i)] = static_cast<int>(best);
    ++confusion(own, best);
    accuracy = double(confusion.trace()) / double(confusion.sum());
  }
};

}  // namespace tellix
