#pragma once
// The maker's and the affiliate's contact values. All fictitious: the web and
// mail addresses are reserved example domains, the numbers belong to nobody.

#include <QString>
#include <QStringList>

namespace ohmira::contacts {

// The maker.
inline const QString kMakerName = QStringLiteral("欧米拉电子");
inline const QString kMakerMessenger = QStringLiteral("12345678");
inline const QString kMakerEmail = QStringLiteral("hi@example.com");
inline const QString kMakerWebsite = QStringLiteral("http://example.com");
inline const QString kMakerMobile = QStringLiteral("00000000000");
inline const QString kMakerTelephone = QStringLiteral("000-00000000");
inline const QString kSupportPerson = QStringLiteral("小欧");

// The affiliate, a training centre.
inline const QString kAffiliateName = QStringLiteral("欧米拉培训中心");
inline const QString kAffiliateMessenger = QStringLiteral("987654321");
inline const QString kAffiliateTelephone = QStringLiteral("000-11111111");
inline const QString kAffiliateHomePage = QStringLiteral("http://example.org");
inline const QString kAffiliateTrainingPage = QStringLiteral("http://example.org/training");

// The company profile, broken by hand for the About memo: lines of at most
// 18 characters, each paragraph opening with eight blanks.
inline const QStringList kCompanyProfile = {
    QStringLiteral("        欧米拉电子专注于电阻"),
    QStringLiteral("网络设计工具的研发，为电子技术人员"),
    QStringLiteral("和初学者提供简单可靠的计算软件。"),
    QStringLiteral("我们的工具覆盖串联分压、并联电阻和"),
    QStringLiteral("可调稳压电路的电阻选配：输入已知的"),
    QStringLiteral("数值，即可得到所求的电阻或电压，"),
    QStringLiteral("免去反复手算和查表之苦。"),
    QStringLiteral("        我们相信，好的工具应"),
    QStringLiteral("当小巧、易用、可靠。欧米拉的每一款"),
    QStringLiteral("软件都经过认真测试，力求结果准确、"),
    QStringLiteral("界面清晰。欢迎您提出意见和建议，我"),
    QStringLiteral("们将不断改进，与广大电子技术人员和"),
    QStringLiteral("学习者一同成长。"),
};

}  // namespace ohmira::contacts
